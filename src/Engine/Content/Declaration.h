#pragma once

#include "Engine/Content/Field.h"

#include <functional>

namespace Vesperlock::Engine {

/// What a type's `Describe` has declared. Instances are passed as pointers to exactly that type.
struct Declaration {
    struct Action {
        std::string_view Name;
        std::function<void(void*)> Call;
    };

    struct Rule {
        std::string_view Expectation;
        std::function<bool(const void*)> Holds;
    };

    const Declaration* Base = nullptr;
    void* (*ToBase)(void*) = nullptr;
    std::vector<std::unique_ptr<Field>> Fields;
    std::vector<Action> Actions;
    std::vector<Rule> Rules;

    /// Sets the fields from a map. Faults go to the context.
    void Read(void* instance, const Node& node, ReadContext& context) const;
    void Copy(void* from, void* to) const;
    void Remap(void* instance, const CopyMap& copies) const;

    bool HasAction(std::string_view name) const;
    void CallAction(void* instance, std::string_view name) const;

private:
    void ReadEntry(void* instance, const Node::Entry& entry, ReadContext& context) const;
    void CheckRequired(const Node& node, ReadContext& context) const;
    void CheckRules(void* instance, const Node& node, ReadContext& context) const;
    std::string FieldNames() const;
};

} // namespace Vesperlock::Engine
