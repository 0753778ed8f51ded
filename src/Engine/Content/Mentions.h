#pragma once

#include "Engine/Content/ContentError.h"

#include <typeinfo>

namespace Vesperlock::Engine {

class Object;

/// A test for a type that is known only at run time.
struct TypeTest {
    const std::type_info* Type = nullptr;
    bool (*Accepts)(const Object&) = nullptr;

    template <class T>
    static TypeTest For() {
        return {&typeid(T), [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; }};
    }
};

/// A place where content names something that the loader does not look up itself.
struct Mention {
    enum class Kind { Id, Term, Prefab, Scene };

    Mention::Kind What;
    std::string Value;
    SourceLocation Location;
    /// For an id, the type of record it belongs to.
    TypeTest Record;
};

/// Collected for the content check: switch it on in `RunState<Mentions>()` before loading.
struct Mentions {
    bool IsCollecting = false;
    std::vector<Mention> All;

    static void Note(Mention mention);
};

} // namespace Vesperlock::Engine
