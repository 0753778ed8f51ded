/*
 * Passes control between coroutines: awaiting a routine jumps into its frame, and its end jumps
 * back to the caller, or to whoever resumed the chain when there is no caller.
 */
#include "Engine/Core/Routine.h"

#include "Engine/Core/RoutineRun.h"

namespace Vesperlock::Engine {

void Routine::StepAwaiter::await_suspend(Frame frame) const {
    frame.promise().Run->WaitFor(Step, frame);
}

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Frame frame) noexcept {
    if (const Frame caller = frame.promise().Caller) {
        return caller;
    }
    return std::noop_coroutine();
}

Routine::~Routine() {
    if (_frame) {
        _frame.destroy();
    }
}

Routine::Frame Routine::await_suspend(Frame caller) const {
    // Handed down before the frame starts, because its first wait looks for the run there.
    _frame.promise().Run = caller.promise().Run;
    _frame.promise().Caller = caller;
    return _frame;
}

void Routine::await_resume() const {
    if (_frame.promise().Failure) {
        std::rethrow_exception(_frame.promise().Failure);
    }
}

RoutineHandle::RoutineHandle(RoutineRun& run) : _run(&run) {}

bool RoutineHandle::IsRunning() const {
    return _run && _run->IsRunning();
}

void RoutineHandle::Stop() const {
    if (_run) {
        _run->Stop();
    }
}

} // namespace Vesperlock::Engine
