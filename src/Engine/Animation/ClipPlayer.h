#pragma once

#include "Engine/Animation/Pose.h"

#include <string>
#include <vector>

namespace Vesperlock::Engine {

struct AnimationClip;

/// Plays one clip after another, and tells the pose of each target. What a clip does not move is at rest.
class ClipPlayer {
public:
    /// The number by which `PoseOf` knows the target of that name.
    size_t TargetIndex(std::string_view name);
    const Pose& PoseOf(size_t target) const { return _targets[target].Now; }

    /// From its start. The clip must outlive the playing.
    void Play(const AnimationClip& clip, bool loops);
    /// So that the next clip does not blend with anything.
    void Stop() { _clip = nullptr; }
    void Advance(float seconds);
    /// A clip that does not loop has reached its end.
    bool IsOver() const;

private:
    struct Target {
        std::string Name;
        Pose Now;
        Pose BlendStart;
    };

    void Sample();
    void BlendIn();

    std::vector<Target> _targets;
    const AnimationClip* _clip = nullptr;
    /// For each motion of the clip.
    std::vector<size_t> _targetOfMotion;
    bool _loops = false;
    float _time = 0;
    float _blendLeft = 0;
};

} // namespace Vesperlock::Engine
