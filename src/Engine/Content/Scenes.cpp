/*
 * Loads and unloads scenes through requests, and builds a scene's objects from its file under one
 * root named after the scene.
 */
#include "Engine/Content/Scenes.h"

#include "Engine/Content/ContentFiles.h"
#include "Engine/Content/Mentions.h"
#include "Engine/Content/ObjectBuilder.h"
#include "Engine/Core/World.h"

namespace Vesperlock::Engine {

SceneReference Codec<SceneReference>::Read(const Node& node, ReadContext& /*context*/) {
    SceneReference scene{node.Text()};
    if (!ContentFiles::Locate(scene.File())) {
        node.Expected("the name of a scene");
    }
    Mentions::Note({.What = Mention::Kind::Scene, .Value = scene.Name, .Location = node.Location()});
    return scene;
}

Request<Handle<Scene>> Scenes::Load(const SceneReference& scene) {
    // `Build` finishes before `AddScene` is called, so an error in it leaves the world untouched.
    return Request<Handle<Scene>>([scene] { return &World::Current().AddScene(Build(scene)); });
}

Request<bool> Scenes::Unload(const Handle<Scene>& scene) {
    // Noted now, because the request's work runs later, when the scene may already be gone.
    const bool wasLoaded = scene.Get() != nullptr;
    if (wasLoaded) {
        World::Current().Unload(*scene);
    }
    return Request<bool>([wasLoaded] { return wasLoaded; });
}

std::unique_ptr<SceneObject> Scenes::Build(const SceneReference& scene) {
    ObjectPlan plan = PlanObjects(ContentFiles::ReadYaml(scene.File()));
    plan.Name = scene.Name;
    return BuildObjects(plan);
}

} // namespace Vesperlock::Engine
