/*
 * Plays a clip by sampling its tracks into one pose for each target, then mixing in the poses
 * shown before for as long as the blend lasts. Targets are only ever appended, so an index from
 * TargetIndex stays valid.
 */
#include "Engine/Animation/ClipPlayer.h"

#include "Engine/Animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace Vesperlock::Engine {

size_t ClipPlayer::TargetIndex(std::string_view name) {
    const auto known = std::ranges::find(_targets, name, &Target::Name);
    if (known != _targets.end()) {
        return known - _targets.begin();
    }
    _targets.push_back({.Name = std::string(name)});
    return _targets.size() - 1;
}

void ClipPlayer::Play(const AnimationClip& clip, bool loops) {
    // This must come before _clip is replaced: a first clip, or one after Stop, has nothing to
    // blend from.
    _blendLeft = _clip != nullptr ? clip.Blend : 0;
    _clip = &clip;
    _loops = loops;
    _time = 0;
    _targetOfMotion.clear();
    for (const AnimationClip::Motion& motion : clip.Motions) {
        _targetOfMotion.push_back(TargetIndex(motion.Target()));
    }
    // Taken before Advance(0) overwrites the poses. If a blend was under way, the new one starts
    // from the mixture.
    for (Target& target : _targets) {
        target.BlendStart = target.Now;
    }
    Advance(0);
}

void ClipPlayer::Advance(float seconds) {
    if (_clip == nullptr) {
        return;
    }
    // With a duration of 2, going 0.3 on from 1.9 gives 0.2 in a loop and 2 otherwise. A loop thus
    // stays below its duration and is never over.
    _time = _loops ? std::fmod(_time + seconds, _clip->Duration) : std::min(_time + seconds, _clip->Duration);
    _blendLeft = std::max(_blendLeft - seconds, 0.0f);
    Sample();
    if (_blendLeft > 0) {
        BlendIn();
    }
}

bool ClipPlayer::IsOver() const {
    return _clip != nullptr && _time >= _clip->Duration;
}

void ClipPlayer::Sample() {
    // Targets that the clip does not move are reset too, which is how they return to rest.
    for (Target& target : _targets) {
        target.Now = {};
    }
    for (size_t motion = 0; motion < _targetOfMotion.size(); ++motion) {
        for (const AnimationClip::Track& track : _clip->Motions[motion].Tracks) {
            _targets[_targetOfMotion[motion]].Now[track.Changes] = track.ValueAt(_time);
        }
    }
}

void ClipPlayer::BlendIn() {
    // _blendLeft starts at Blend and is above 0 here, so Blend is not 0. With 0.05 of 0.2 seconds
    // left, the share before easing is 0.75.
    const float share = Evaluate(Ease::InOutSine, 1 - _blendLeft / _clip->Blend);
    for (Target& target : _targets) {
        for (size_t i = 0; i < ChannelCount; ++i) {
            // Active is not mixed: halfway between -1 (as at rest) and 1 (on) lies 0, which means
            // off.
            if (const auto channel = static_cast<Channel>(i); channel != Channel::Active) {
                target.Now[channel] = Lerp(target.BlendStart[channel], target.Now[channel], share);
            }
        }
    }
}

} // namespace Vesperlock::Engine
