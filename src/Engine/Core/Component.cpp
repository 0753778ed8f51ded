/*
 * Carries a component through waking, running and ending. FollowState compares the flags and the
 * owner's state with _isRunning and calls OnEnable or OnDisable only on a change, so the two take
 * turns.
 */
#include "Engine/Core/Component.h"

#include "Engine/Core/ComponentSchedule.h"
#include "Engine/Core/Guard.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RoutineRunner.h"
#include "Engine/Core/RunState.h"
#include "Engine/Core/SceneObject.h"

namespace Vesperlock::Engine {

Transform& Component::Transform() const {
    return _owner->Transform();
}

void Component::SetEnabled(bool enabled) {
    _isEnabled = enabled;
    FollowState();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_owner->IsActive()) {
        Log::Error("{}: a routine cannot start on an inactive object", Component::ToString());
        return {};
    }
    // Set before the start, because the routine runs at once up to its first wait and may itself
    // call StopRoutines.
    _hasRoutines = true;
    return RunState<RoutineRunner>().Start(*this, std::move(routine));
}

void Component::StopRoutines() {
    if (std::exchange(_hasRoutines, false)) {
        RunState<RoutineRunner>().StopAll(*this);
    }
}

std::string Component::ToString() const {
    return _owner != nullptr ? fmt::format("{} ({})", _owner->Path(), Object::ToString()) : Object::ToString();
}

void Component::Wake() {
    if (!_isAwake && _owner->IsActive()) {
        // Set before the call, so that OnWake is not repeated if it raises an error or leads back
        // here.
        _isAwake = true;
        Guard(this, [this] { OnWake(); });
    }
    FollowState();
}

void Component::FollowState() {
    const bool shouldRun = _isAwake && _isEnabled && _owner->IsActive();
    if (shouldRun == _isRunning) {
        return;
    }
    // Updated before the callback, so that an OnEnable which disables its own component finds the
    // true state and gets its OnDisable.
    _isRunning = shouldRun;
    // The mark outlasts a disable, so switching off and on again before the first frame step adds
    // no second entry.
    if (shouldRun && !std::exchange(_isScheduled, true)) {
        RunState<ComponentSchedule>().Add(*this);
    }
    Guard(this, [&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::End() {
    // A component that never woke gets no OnDestroy, and a second call does nothing.
    if (std::exchange(_isAwake, false)) {
        Guard(this, [this] { OnDestroy(); });
    }
}

} // namespace Vesperlock::Engine
