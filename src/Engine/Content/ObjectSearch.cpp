/*
 * Resolves a written reference to one object of a tree, climbing from the context's owner towards
 * the root. At each step the ancestor itself is tested, then the part of its subtree not yet
 * searched, so a near match hides a farther one.
 */
#include "Engine/Content/ObjectSearch.h"

namespace Vesperlock::Engine {

SceneObject& FindNearestObject(const std::function<bool(const SceneObject&)>& matches, std::string_view what,
                               const Node& node, const ReadContext& context) {
    const SceneObject* searched = nullptr;
    for (SceneObject* scope = context.Owner; scope != nullptr; searched = scope, scope = scope->Parent()) {
        if (matches(*scope)) {
            return *scope;
        }
        std::vector<SceneObject*> found;
        for (const auto& child : scope->Children()) {
            // The branch just climbed out of held no match, so it is not visited again.
            if (child.get() != searched) {
                child->Visit([&](SceneObject& object) {
                    if (matches(object)) {
                        found.push_back(&object);
                    }
                });
            }
        }
        // Two matches at the same step are an error; the search does not climb on to settle it.
        if (found.size() > 1) {
            node.Fail(fmt::format("expected '{}' to mean one object, found {} and {}", node.Text(), found[0]->Path(),
                                  found[1]->Path()));
        }
        if (!found.empty()) {
            return *found.front();
        }
    }
    node.Expected(what);
}

SceneObject& FindNamedObject(std::string_view name, const Node& node, const ReadContext& context) {
    if (context.Owner != nullptr && name == ".") {
        return *context.Owner;
    }
    // For an owner without a parent, `..` falls through to the search by name.
    if (context.Owner != nullptr && context.Owner->Parent() != nullptr && name == "..") {
        return *context.Owner->Parent();
    }
    return FindNearestObject([name](const SceneObject& object) { return object.PathEndsWith(name); },
                             "the name of an object", node, context);
}

} // namespace Vesperlock::Engine
