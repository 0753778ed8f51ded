#pragma once

#include "Engine/Core/Routine.h"

#include <utility>

namespace Vesperlock::Engine {

/// One step to wait on. Whoever runs it asks at most once per frame and stops once it has answered false.
/// A routine first asks in the frame after its `co_await`.
class WaitInstruction {
public:
    virtual ~WaitInstruction() = default;

    virtual bool IsWaiting() = 0;

    Routine::StepAwaiter operator co_await() { return {.Step = *this}; }
};

class NextFrame final : public WaitInstruction {
public:
    bool IsWaiting() override { return false; }
};

/// Counts the frame time down.
class Seconds : public WaitInstruction {
public:
    explicit Seconds(float duration) : _duration(duration) {}

    bool IsWaiting() override;

private:
    float _duration;
};

/// Looks at once, and then once per frame: no frame passes when the condition is false already.
template <class Condition>
class WaitWhile final : public WaitInstruction {
public:
    explicit WaitWhile(Condition condition) : _condition(std::move(condition)) {}

    bool IsWaiting() override { return _condition(); }

    Routine::StepAwaiter operator co_await() { return {.Step = *this, .IsDone = !IsWaiting()}; }

private:
    Condition _condition;
};

template <class Condition>
auto WaitUntil(Condition condition) {
    return WaitWhile([condition = std::move(condition)] { return !condition(); });
}

} // namespace Vesperlock::Engine

namespace Vesperlock {
using Engine::NextFrame;
using Engine::Seconds;
using Engine::WaitUntil;
using Engine::WaitWhile;
} // namespace Vesperlock
