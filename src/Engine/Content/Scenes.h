#pragma once

#include "Engine/Content/Codec.h"
#include "Engine/Content/Request.h"

namespace Vesperlock::Engine {

class Scene;
class SceneObject;

/// The name of a scene: "rooms/library" is the file scenes/rooms/library.yaml, a list of objects.
struct SceneReference {
    std::string Name;

    std::string File() const { return fmt::format("scenes/{}.yaml", Name); }
};

template <>
struct Codec<SceneReference> {
    static constexpr bool IsReference = true;

    static SceneReference Read(const Node& node, ReadContext& context);
};

namespace Scenes {

/// Adds the scene to those already loaded, and wakes it. Nothing of a faulty scene is added.
Request<Handle<Scene>> Load(const SceneReference& scene);

/// The scene goes at the end of this frame. The result tells whether there was one.
Request<bool> Unload(const Handle<Scene>& scene);

/// The scene's objects under a common root, with nothing woken: for looking at a scene without running it.
std::unique_ptr<SceneObject> Build(const SceneReference& scene);

} // namespace Scenes
} // namespace Vesperlock::Engine
