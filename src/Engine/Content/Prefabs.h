#pragma once

#include "Engine/Content/Codec.h"
#include "Engine/Content/Request.h"

namespace Vesperlock::Engine {

class SceneObject;

/// The address of a template object: "buttons/green" is the file prefabs/buttons/green.yaml.
struct PrefabReference {
    std::string Address;

    /// Raises an error at `node` when there is no such file.
    static PrefabReference Existing(const Node& node);

    std::string File() const { return fmt::format("prefabs/{}.yaml", Address); }
};

template <>
struct Codec<PrefabReference> {
    static constexpr bool IsReference = true;

    static PrefabReference Read(const Node& node, ReadContext& context);
};

namespace Prefabs {

/// The template, to be copied with `Instantiate`. It is kept for the run, outside every scene, and never wakes.
Request<SceneObject*> Load(const PrefabReference& prefab);

} // namespace Prefabs
} // namespace Vesperlock::Engine
