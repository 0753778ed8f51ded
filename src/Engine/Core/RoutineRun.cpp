/*
 * Drives one chain of awaiting routines by resuming the frame that last reported a wait. A Stop
 * from inside the chain only sets a flag, and Advance destroys the frames once control is back.
 */
#include "Engine/Core/RoutineRun.h"

#include "Engine/Core/Guard.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/WaitInstruction.h"

namespace Vesperlock::Engine {

RoutineRun::RoutineRun(const Object& owner, Routine routine) : _owner(&owner), _innermost(routine._frame) {
    _innermost.promise().Run = this;
    _routine.emplace(std::move(routine));
}

void RoutineRun::Advance() {
    // A wait begun in this frame is not tested before the next, even when Start and Step both come
    // here.
    if (_isStopped || (_step != nullptr && _waitingSinceFrame == Time::Frame())) {
        return;
    }
    _isExecuting = true;
    const bool goesOn = !HasLostAnObject() && Guard(_owner.Get(), [this] { Resume(); });
    _isExecuting = false;
    if (!goesOn || _isStopped) {
        Stop();
    }
}

void RoutineRun::Stop() {
    _isStopped = true;
    if (!_isExecuting) {
        // Destroying the locals runs game code, which may come back here.
        const auto ended = std::move(_routine);
        // A moved-from optional still holds a value. Emptied here, it leaves nothing for a nested
        // Stop to destroy.
        _routine.reset();
    }
}

void RoutineRun::WaitFor(WaitInstruction& step, Routine::Frame frame) {
    _step = &step;
    _innermost = frame;
    _waitingSinceFrame = Time::Frame();
}

bool RoutineRun::HasLostAnObject() const {
    for (Routine::Frame frame = _innermost; frame; frame = frame.promise().Caller) {
        if (const auto& subject = frame.promise().Subject; subject && !subject->IsAlive()) {
            return true;
        }
    }
    return !_owner;
}

void RoutineRun::Resume() {
    if ((_step != nullptr && _step->IsWaiting()) || _isStopped) {
        return;
    }
    _innermost.resume();
    if (_routine && _routine->_frame.done()) {
        // Set first, since await_resume throws when the routine failed.
        _isStopped = true;
        _routine->await_resume();
    }
}

} // namespace Vesperlock::Engine
