/*
 * Carries a tween along its time line. AdvanceTo waits out the delay and calls OnStart, Play
 * splits the remaining time into a loop and a time within it, and the derived class shows that
 * state. Killing only sets a flag, so the steps here ask again after each call that may have run a
 * callback.
 */
#include "Engine/Tween/TweenNode.h"

#include "Engine/Core/Guard.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Vesperlock::Engine {

void TweenCallback::operator()() const {
    if (Owner) {
        Guard(Owner.Get(), Call);
    }
}

TweenNode::TweenNode(const Object& subject) : _subject(&subject) {
    Settings.Target = &subject;
}

double TweenNode::TotalDuration() const {
    // A delay of 1 and three loops of 2 seconds make 7.
    return Settings.Delay + Duration() * std::max(Settings.Loops, 1);
}

void TweenNode::AdvanceTo(double time) {
    // Kept during the delay too, as `Advance` adds to it.
    _time = time;
    if (!IsActive() || time < Settings.Delay) {
        return;
    }
    // Rewind leaves this flag alone, so OnStart runs once even if a sequence repeats the tween.
    if (!std::exchange(_hasStarted, true)) {
        Settings.OnStart();
    }
    if (!Guard(_subject.Get(), [&] { Play(time - Settings.Delay); })) {
        Kill();
    }
}

void TweenNode::Complete() {
    // The test is needed because Play treats End as over even for an endless tween. A sequence
    // that reaches its end does finish an endless member that way.
    if (!IsEndless()) {
        AdvanceTo(End);
    }
}

void TweenNode::KillByTarget(const Object& target) {
    if (Settings.Target == &target) {
        Kill();
    }
}

void TweenNode::Rewind() {
    _loop = 0;
    _isComplete = false;
    BeginLoop();
}

// Any callback may kill or complete this tween, hence the repeated question.
void TweenNode::Play(double time) {
    const double duration = Duration();
    const bool isOver = duration <= 0 || time == End || (!IsEndless() && time >= duration * Settings.Loops);
    // With three loops of 2 seconds, time 5 is loop 2 at 1 second. At 6 it is over and stays in
    // loop 2, the last, so no fourth one begins.
    const double loop = isOver ? std::max(Settings.Loops, 1) - 1 : std::floor(time / duration);
    // The old loop is shown to its end before the rewind, so that no member of a sequence stops
    // short. A long step over several loops does this once.
    if (loop > _loop && IsActive()) {
        _loop = loop;
        Show(End);
        BeginLoop();
    }
    if (IsActive()) {
        Show(isOver ? End : time - loop * duration);
    }
    if (IsActive()) {
        Settings.OnUpdate();
    }
    if (isOver && IsActive()) {
        // Set before the callback, which thus finds the tween inactive.
        _isComplete = true;
        Settings.OnComplete();
    }
}

} // namespace Vesperlock::Engine
