#pragma once

#include "Engine/Core/Routine.h"

namespace Vesperlock::Engine {

/// A started routine, with the routines it is awaiting.
class RoutineRun final : public Object {
public:
    RoutineRun(const Object& owner, Routine routine);

    bool BelongsTo(const Object& owner) const { return _owner == &owner; }
    bool IsRunning() const { return !_isStopped; }

    /// Runs up to the next wait, if the present one is over.
    void Advance();
    /// A routine that stops itself still runs up to its next wait.
    void Stop();
    void WaitFor(WaitInstruction& step, Routine::Frame frame);

private:
    bool HasLostAnObject() const;
    void Resume();

    Handle<const Object> _owner;
    std::optional<Routine> _routine;
    Routine::Frame _innermost;
    WaitInstruction* _step = nullptr;
    uint64_t _waitingSinceFrame = 0;
    bool _isExecuting = false;
    bool _isStopped = false;
};

} // namespace Vesperlock::Engine
