#pragma once

#include "Engine/Content/Node.h"

namespace Vesperlock::Engine {

/// An authored object with its prefabs and their overrides worked in.
struct ObjectPlan {
    std::string Name;
    /// Its settings and components, by key.
    std::vector<Node::Entry> Entries;
    std::vector<ObjectPlan> Children;

    const Node* Find(std::string_view key) const;
};

/// The plan of a list of objects, as children of an object without a name.
ObjectPlan PlanObjects(const Node& list);
ObjectPlan PlanObject(const Node& node);

} // namespace Vesperlock::Engine
