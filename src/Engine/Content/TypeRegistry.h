#pragma once

#include "Engine/Content/Schema.h"

#include <map>
#include <typeindex>

namespace Vesperlock::Engine {

/// A type of component or asset that content can name.
struct ContentType {
    std::string Name;
    std::unique_ptr<Object> (*Create)();
    const Declaration& (*Declared)();

    void Read(Object& object, const Node& node, ReadContext& context) const;
};

/// The types of this run. Each module adds its own before anything is loaded.
class TypeRegistry {
public:
    static TypeRegistry& Current();

    /// Under their class names.
    template <class... Types>
    void Add() {
        (AddAs<Types>(""), ...);
    }

    /// For a class whose name another one has too.
    template <class T>
    void AddAs(std::string name) {
        const auto create = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
        Insert(typeid(T), {.Name = std::move(name), .Create = create, .Declared = &DeclarationOf<T>});
    }

    const ContentType* Find(std::string_view name) const;
    const ContentType* Find(const std::type_info& type) const;
    /// Raises an error for an object whose type was never added.
    const ContentType& Of(const Object& object) const;

private:
    void Insert(const std::type_info& identity, ContentType type);

    std::map<std::string, ContentType, std::less<>> _byName;
    std::map<std::type_index, const ContentType*> _byIdentity;
};

} // namespace Vesperlock::Engine
