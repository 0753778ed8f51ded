#pragma once

#include "Engine/Core/CallbackList.h"
#include "Engine/Core/Scene.h"

namespace Vesperlock::Engine {

/// The loaded scenes. Objects leave it only at the end of a frame, so a pointer to one is good until then.
class World {
public:
    static World& Current();

    /// Raised with the identity hash of each component that was destroyed.
    CallbackList<int> OnComponentDestroyed;

    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return _scenes; }
    /// Adds a scene of `root`'s children and wakes them.
    Scene& AddScene(std::unique_ptr<SceneObject> root);
    /// At the end of the frame.
    void Unload(Scene& scene) { Destroy(scene.Root()); }
    void Destroy(SceneObject& object) { _doomed.emplace_back(&object); }

    /// The first active object whose name, path or end of path is `ending`.
    SceneObject* Find(std::string_view ending) const;
    std::vector<SceneObject*> FindAll(std::string_view ending) const;

    /// The components of active objects that are a `T`, in scene order. It walks every scene: not for each frame.
    template <class T>
    std::vector<T*> FindComponents() const {
        std::vector<T*> all;
        for (Component* component : ActiveComponents()) {
            if (auto* found = dynamic_cast<T*>(component)) {
                all.push_back(found);
            }
        }
        return all;
    }

    template <class T>
    T* FindComponent() const {
        const auto all = FindComponents<T>();
        return all.empty() ? nullptr : all.front();
    }

private:
    friend class Application;

    std::vector<Component*> ActiveComponents() const;
    void FinishDestruction();
    void DestroyEverything();
    void DestroyNow(SceneObject& object);
    static void SwitchOffForGood(SceneObject& object);

    std::vector<std::unique_ptr<Scene>> _scenes;
    std::vector<Handle<SceneObject>> _doomed;
};

} // namespace Vesperlock::Engine
