#include "Engine/Content/Declaration.h"

#include <algorithm>

namespace Vesperlock::Engine {

void Declaration::Read(void* instance, const Node& node, ReadContext& context) const {
    const size_t faultsBefore = context.Faults.size();
    for (const Node::Entry& entry : node.Entries()) {
        context.Try([&] { ReadEntry(instance, entry, context); });
    }
    CheckRequired(node, context);
    // A rule may count on the fields being sound.
    if (context.Faults.size() == faultsBefore) {
        CheckRules(instance, node, context);
    }
}

void Declaration::Copy(void* from, void* to) const {
    for (const auto& field : Fields) {
        field->Copy(from, to);
    }
    if (Base != nullptr) {
        Base->Copy(ToBase(from), ToBase(to));
    }
}

void Declaration::Remap(void* instance, const CopyMap& copies) const {
    for (const auto& field : Fields) {
        field->Remap(instance, copies);
    }
    if (Base != nullptr) {
        Base->Remap(ToBase(instance), copies);
    }
}

bool Declaration::HasAction(std::string_view name) const {
    return std::ranges::count(Actions, name, &Action::Name) > 0 || (Base != nullptr && Base->HasAction(name));
}

void Declaration::CallAction(void* instance, std::string_view name) const {
    if (const auto action = std::ranges::find(Actions, name, &Action::Name); action != Actions.end()) {
        action->Call(instance);
    } else if (Base != nullptr) {
        Base->CallAction(ToBase(instance), name);
    }
}

void Declaration::ReadEntry(void* instance, const Node::Entry& entry, ReadContext& context) const {
    for (const Declaration* level = this; level != nullptr; level = level->Base) {
        for (const auto& field : level->Fields) {
            if (field->Name() == entry.Key.Text()) {
                field->Read(instance, entry.Value, context);
                return;
            }
        }
        instance = level->Base != nullptr ? level->ToBase(instance) : nullptr;
    }
    const std::string names = FieldNames();
    entry.Key.Expected(names.empty() ? "no keys" : "one of the keys " + names);
}

void Declaration::CheckRequired(const Node& node, ReadContext& context) const {
    for (const auto& field : Fields) {
        if (field->IsRequired()) {
            context.Try([&] { node.At(field->Name()); });
        }
    }
    if (Base != nullptr) {
        Base->CheckRequired(node, context);
    }
}

void Declaration::CheckRules(void* instance, const Node& node, ReadContext& context) const {
    if (Base != nullptr) {
        Base->CheckRules(ToBase(instance), node, context);
    }
    for (const Rule& rule : Rules) {
        bool holds = true;
        context.Try([&] { holds = rule.Holds(instance); });
        if (!holds) {
            context.Add({node.Location(), fmt::format("expected {}", rule.Expectation)});
            return;
        }
    }
}

std::string Declaration::FieldNames() const {
    std::string names = Base != nullptr ? Base->FieldNames() : "";
    for (const auto& field : Fields) {
        names += fmt::format("{}{}", names.empty() ? "" : ", ", field->Name());
    }
    return names;
}

} // namespace Vesperlock::Engine
