#pragma once

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Core/Handle.h"

namespace Vesperlock::Engine {

/// A clip bound to the objects of a scene, and what makes an animator play it.
struct AnimatorState {
    AnimationClip Clip;
    /// For each motion of the clip.
    std::vector<Handle<SceneObject>> Targets;
    std::string When;
    std::string Trigger;
};

template <>
struct Codec<AnimatorState> {
    static AnimatorState Read(const Node& node, ReadContext& context);
    static void Remap(AnimatorState& state, const CopyMap& copies);
};

} // namespace Vesperlock::Engine
