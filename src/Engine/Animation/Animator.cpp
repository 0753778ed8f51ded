/*
 * Each frame, Advance picks a state, moves the player on and shows the resulting poses on the
 * objects. SetBool and SetTrigger only note what was asked for, and ChooseState acts on it when
 * Advance next runs. States are referred to by pointers into _states, and the player points to a
 * clip in there too, so that vector must not change after OnWake.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Random.h"

#include <algorithm>

namespace Vesperlock::Engine {

void Animator::Describe(Schema<Animator>& schema) {
    schema.Field("loop", &Animator::_loop);
    schema.Field("states", &Animator::_states);
    schema.Field("speed", &Animator::_speed).AtLeast(0);
    schema.Field("randomPhase", &Animator::_randomPhase);
    // The two sides are equal when exactly one of the settings is given: a loop with no states, or
    // states with no loop.
    schema.Expect("either 'loop' or 'states'",
                  [](const Animator& animator) { return animator._loop.has_value() == animator._states.empty(); });
}

bool Animator::GetBool(std::string_view parameter) const {
    return std::ranges::count(_statesWhoseParameterIsTrue, &FindState(&AnimatorState::When, parameter)) != 0;
}

void Animator::SetBool(std::string_view parameter, bool value) {
    const NamedState* state = &FindState(&AnimatorState::When, parameter);
    // Erasing first keeps a state in the list at most once, however often it is set.
    std::erase(_statesWhoseParameterIsTrue, state);
    if (value) {
        _statesWhoseParameterIsTrue.push_back(state);
    }
}

void Animator::SetTrigger(std::string_view trigger) {
    _triggered = &FindState(&AnimatorState::Trigger, trigger);
}

void Animator::OnWake() {
    // A lone loop becomes the only state, so that the code from here on deals with states alone.
    if (_loop) {
        _loop->Clip.Loops = true;
        _states = {{"Loop", *std::exchange(_loop, std::nullopt)}};
    }
    for (const auto& [name, state] : _states) {
        for (size_t i = 0; i < state.Targets.size(); ++i) {
            const AnimationClip::Motion& motion = state.Clip.Motions[i];
            const size_t target = _player.TargetIndex(motion.Target());
            // TargetIndex appends a name it has not met, so an index equal to the size means a new
            // target. This keeps _objects in step with the player's numbering.
            if (target == _objects.size()) {
                _objects.emplace_back(*state.Targets[i]);
            }
            for (const AnimationClip::Track& track : motion.Tracks) {
                _objects[target].Animate(track.Changes);
            }
        }
    }
}

void Animator::OnEnable() {
    Application::Current().On(FramePhase::Animation).Add<&Animator::Advance>(this);
}

void Animator::OnDisable() {
    Application::Current().On(FramePhase::Animation).Remove<&Animator::Advance>(this);
    // With these cleared, the first frame after enabling enters the resting state without a blend.
    // Parameters set by SetBool are kept, but a waiting trigger is dropped.
    _player.Stop();
    _current = _resting = _triggered = nullptr;
}

void Animator::Advance() {
    ChooseState();
    _player.Advance(Time::Delta() * _speed);
    for (size_t target = 0; target < _objects.size(); ++target) {
        _objects[target].Show(_player.PoseOf(target));
    }
}

void Animator::ChooseState() {
    if (_states.empty()) {
        return;
    }
    // _resting is updated even when a trigger wins, so a parameter that changed in the same frame
    // does not cut the triggered state short in the next one.
    const NamedState* lastResting = std::exchange(_resting, &RestingState());
    if (_triggered != nullptr) {
        Enter(*std::exchange(_triggered, nullptr));
    } else if (_resting != lastResting || (_current != _resting && _player.IsOver())) {
        Enter(*_resting);
    }
}

void Animator::Enter(const NamedState& state) {
    const AnimationClip& clip = state.Value.Clip;
    _player.Play(clip, clip.Loops);
    // _current is null only for the first state after enabling, so it must be set after this test.
    if (_randomPhase && clip.Loops && _current == nullptr) {
        _player.Advance(Random::Cosmetic().Range(0.0f, clip.Duration));
    }
    _current = &state;
}

const Animator::NamedState& Animator::RestingState() const {
    // Pointers into one vector compare by position, so the smallest is the state listed first.
    return _statesWhoseParameterIsTrue.empty() ? _states.front() : *std::ranges::min(_statesWhoseParameterIsTrue);
}

const Animator::NamedState& Animator::FindState(std::string AnimatorState::* key, std::string_view name) const {
    const auto found =
        std::ranges::find(_states, name, [key](const NamedState& state) -> auto& { return state.Value.*key; });
    if (found == _states.end()) {
        throw Error("{} has no parameter '{}'", ToString(), name);
    }
    return *found;
}

} // namespace Vesperlock::Engine
