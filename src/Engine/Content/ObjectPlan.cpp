/*
 * Expands authored nodes into a tree of plans in which prefabs and overrides are already worked
 * in. `Planner` goes through a node recursively: a prefab is planned first from its own file, and
 * the node's entries are then laid over the result in the order written. Overrides pick a
 * descendant by the end of its path and change it in the same way.
 */
#include "Engine/Content/ObjectPlan.h"

#include "Engine/Content/ContentFiles.h"
#include "Engine/Content/Prefabs.h"

#include <algorithm>

namespace Vesperlock::Engine {
namespace {

void Collect(ObjectPlan& parent, const std::string& path, std::string_view ending, std::vector<ObjectPlan*>& found) {
    for (ObjectPlan& child : parent.Children) {
        const std::string childPath = path + "/" + child.Name;
        if (childPath.ends_with(ending)) {
            found.push_back(&child);
        }
        Collect(child, childPath, ending, found);
    }
}

class Planner {
public:
    ObjectPlan Plan(const Node& node) {
        // An object made from a prefab uses up two of each limit, one for its own node and one for
        // the prefab's root. A prefab that contains itself ends here instead of recursing forever.
        if (++_objects > MaxObjects || ++_depth > MaxDepth) {
            node.Fail("expected fewer objects, nested less deeply; does a prefab contain itself?");
        }
        const Node* prefab = node.Find("prefab");
        ObjectPlan plan = prefab != nullptr ? PlanPrefab(*prefab) : ObjectPlan{.Name = node.At("name").Text()};
        for (const Node::Entry& entry : node.Entries()) {
            if (entry.Key.Text() == "overrides") {
                // Works on the plan as built so far: children listed above `overrides` can be
                // overridden, those listed below it cannot.
                Override(plan, entry.Value);
            } else if (entry.Key.Text() != "prefab") {
                Apply(plan, entry);
            }
        }
        --_depth;
        return plan;
    }

    void AddChildren(ObjectPlan& plan, const Node& list) {
        for (const Node& child : list.Items()) {
            plan.Children.push_back(Plan(child));
        }
    }

private:
    static constexpr int MaxObjects = 20'000;
    static constexpr int MaxDepth = 48;

    ObjectPlan PlanPrefab(const Node& address) {
        return Plan(ContentFiles::ReadYaml(PrefabReference::Existing(address).File()));
    }

    // An entry whose key is already there is merged into the earlier one, which keeps its place,
    // while children are appended and never replaced. A prefab's `rect` with a size and a pivot
    // keeps its pivot when only a new size is laid over it.
    void Apply(ObjectPlan& plan, const Node::Entry& entry) {
        const std::string& key = entry.Key.Text();
        const auto earlier =
            std::ranges::find_if(plan.Entries, [&](const Node::Entry& other) { return other.Key.Text() == key; });
        if (key == "name") {
            plan.Name = entry.Value.Text();
        } else if (key == "children") {
            AddChildren(plan, entry.Value);
        } else if (earlier == plan.Entries.end()) {
            plan.Entries.push_back(entry);
        } else {
            earlier->Value = earlier->Value.MergedWith(entry.Value);
        }
    }

    void Override(ObjectPlan& plan, const Node& overrides) {
        for (const auto& [path, changes] : overrides.Entries()) {
            std::vector<ObjectPlan*> found;
            // The leading slash makes a match start at a whole name: `Hat` finds `/Rack/Hat` but
            // not `/Rack/RedHat`. The search is repeated for each path, since an earlier override
            // may have added children and moved plans in memory.
            Collect(plan, "", "/" + path.Text(), found);
            if (found.size() != 1) {
                path.Expected("the name or end of path of exactly one object in the prefab");
            }
            for (const Node::Entry& entry : changes.Entries()) {
                Apply(*found.front(), entry);
            }
        }
    }

    int _objects = 0;
    int _depth = 0;
};

} // namespace

const Node* ObjectPlan::Find(std::string_view key) const {
    const auto found = std::ranges::find_if(Entries, [&](const Node::Entry& entry) { return entry.Key.Text() == key; });
    return found != Entries.end() ? &found->Value : nullptr;
}

ObjectPlan PlanObjects(const Node& list) {
    ObjectPlan plan;
    Planner().AddChildren(plan, list);
    return plan;
}

ObjectPlan PlanObject(const Node& node) {
    return Planner().Plan(node);
}

} // namespace Vesperlock::Engine
