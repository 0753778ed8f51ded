/*
 * Checks prefab addresses against the content files and hands out template objects, each built
 * from its file on first load and shared by later loads.
 */
#include "Engine/Content/Prefabs.h"

#include "Engine/Content/ContentFiles.h"
#include "Engine/Content/Mentions.h"
#include "Engine/Content/ObjectBuilder.h"
#include "Engine/Core/RunState.h"

#include <map>

namespace Vesperlock::Engine {
namespace {

struct Templates : std::map<std::string, std::unique_ptr<SceneObject>> {};

} // namespace

PrefabReference PrefabReference::Existing(const Node& node) {
    PrefabReference prefab{node.Text()};
    if (!ContentFiles::Locate(prefab.File())) {
        node.Expected("the address of a prefab");
    }
    return prefab;
}

PrefabReference Codec<PrefabReference>::Read(const Node& node, ReadContext& /*context*/) {
    auto prefab = PrefabReference::Existing(node);
    Mentions::Note({.What = Mention::Kind::Prefab, .Value = prefab.Address, .Location = node.Location()});
    return prefab;
}

Request<SceneObject*> Prefabs::Load(const PrefabReference& prefab) {
    return Request<SceneObject*>([file = prefab.File()] {
        // Adds a null entry for a new file. If the build throws, the entry stays null and the next
        // load tries again. The reference stays valid even if other templates are added meanwhile.
        auto& object = RunState<Templates>()[file];
        if (!object) {
            object = BuildObjects(PlanObject(ContentFiles::ReadYaml(file)));
        }
        return object.get();
    });
}

} // namespace Vesperlock::Engine
