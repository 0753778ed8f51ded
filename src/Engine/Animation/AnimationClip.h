#pragma once

#include "Engine/Animation/Pose.h"
#include "Engine/Content/Codec.h"
#include "Engine/Tween/Ease.h"

namespace Vesperlock::Engine {

/// Keyframes for one or more targets.
///
///     duration: 2                      # seconds; 1 when left out
///     loop: true                       # otherwise it stays at its end
///     blend: 0.2                       # seconds to get here from what was shown before
///     ease: Linear                     # between keys; InOutSine when left out
///     y: [0, 0.1, 0]                   # keys spread evenly over the duration
///     targets:                         # others than the clip's owner, by name
///       Flame:
///         ease: OutQuad
///         scale: {0: 1, 0.3: [1.2, OutBack], 2: 1}    # keys by time; an ease shapes the way to its key
///         color: "#ffd080"                            # the same throughout
///
/// `x`, `y` and `rotation` are added to how the target stands at rest; `scale`, `scaleX`, `scaleY`, `color` and
/// `alpha` multiply it. `active` switches the target at its keys.
struct AnimationClip {
    struct Key {
        float Time = 0;
        float Value = 0;
        Ease Easing = Ease::Linear;
    };

    struct Track {
        Channel Changes = Channel::X;
        /// At least one, in the order of time.
        std::vector<Key> Keys;

        float ValueAt(float time) const;
    };

    struct Motion {
        /// Null for the clip's owner.
        Node TargetNode;
        std::vector<Track> Tracks;

        std::string_view Target() const { return TargetNode.IsNull() ? std::string_view() : TargetNode.Text(); }
    };

    /// `otherKeys` are keys of the map that the caller reads.
    static AnimationClip Read(const Node& node, std::initializer_list<std::string_view> otherKeys = {});

    float Duration = 1;
    float Blend = 0;
    bool Loops = false;
    std::vector<Motion> Motions;
};

template <>
struct Codec<AnimationClip> {
    static AnimationClip Read(const Node& node, ReadContext& /*context*/) { return AnimationClip::Read(node); }
};

} // namespace Vesperlock::Engine
