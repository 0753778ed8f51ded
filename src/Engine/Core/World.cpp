/*
 * Holds the loaded scenes, searches them, and takes objects out of them. Destroy only queues an
 * object; FinishDestruction later works through the queue. DestroyNow switches the object off and
 * ends its components while the tree is still whole, then frees it, and only then tells the
 * listeners.
 */
#include "Engine/Core/World.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Guard.h"

namespace Vesperlock::Engine {

World& World::Current() {
    return Application::Current().World();
}

Scene& World::AddScene(std::unique_ptr<SceneObject> root) {
    Scene& scene = *_scenes.emplace_back(std::make_unique<Scene>(std::move(root)));
    // The scene is listed before its objects wake, so a search made while waking already reaches
    // them.
    scene.Root().FollowParentState();
    return scene;
}

SceneObject* World::Find(std::string_view ending) const {
    const auto all = FindAll(ending);
    return all.empty() ? nullptr : all.front();
}

std::vector<SceneObject*> World::FindAll(std::string_view ending) const {
    std::vector<SceneObject*> all;
    for (const auto& scene : _scenes) {
        scene->Root().Visit([&](SceneObject& object) {
            if (object.IsActive() && !object._isSceneRoot && object.PathEndsWith(ending)) {
                all.push_back(&object);
            }
        });
    }
    return all;
}

std::vector<Component*> World::ActiveComponents() const {
    std::vector<Component*> all;
    for (const auto& scene : _scenes) {
        for (Component* component : scene->Root().FindComponentsInChildren<Component>()) {
            if (component->Owner().IsActive()) {
                all.push_back(component);
            }
        }
    }
    return all;
}

void World::FinishDestruction() {
    while (!_doomed.empty()) {
        // The queue is swapped out before the walk, so objects doomed meanwhile land in a new one
        // and get the next round. A handle may be empty by now, as when a parent queued earlier
        // took its child along.
        for (const auto& object : std::exchange(_doomed, {})) {
            if (object) {
                DestroyNow(*object);
            }
        }
    }
}

void World::DestroyEverything() {
    while (!_scenes.empty()) {
        DestroyNow(_scenes.back()->Root());
    }
}

void World::DestroyNow(SceneObject& object) {
    SwitchOffForGood(object);
    object.EndComponents();

    // Collected now, since the components are gone by the time the hashes are raised.
    std::vector<int> hashes;
    for (const Component* component : object.FindComponentsInChildren<Component>()) {
        hashes.push_back(component->Hash());
    }
    if (object._isSceneRoot) {
        std::erase_if(_scenes, [&](const auto& scene) { return &scene->Root() == &object; });
    } else if (object._parent != nullptr) {
        // Dropping the returned pointer frees the whole tree.
        object.Detach();
    }
    for (const int hash : hashes) {
        Guard(nullptr, [&] { OnComponentDestroyed.Raise(hash); });
    }
}

void World::SwitchOffForGood(SceneObject& object) {
    object._isDying = true;
    object.FollowParentState();
}

} // namespace Vesperlock::Engine
