#pragma once

#include "Engine/Core/WaitInstruction.h"
#include "Engine/Tween/Ease.h"

#include <functional>

namespace Vesperlock::Engine {

class TweenNode;

/// A running animation. This is only a handle: it is cheap to copy, and does nothing once the tween has ended.
/// Each callback has an owner and is not called after that owner is gone.
class Tween {
public:
    using Callback = std::function<void()>;

    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(TweenNode& node);

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// How often it plays, each time from its first start value.
    Tween SetLoops(int loops) const;
    /// Changes what `Tweens::Kill` and `Tweens::Complete` find it by. It dies with the old target and the new.
    Tween SetTarget(const Object& target) const;

    Tween OnStart(const Object* owner, Callback callback) const;
    /// After every step, the last one too.
    Tween OnUpdate(const Object* owner, Callback callback) const;
    Tween OnComplete(const Object* owner, Callback callback) const;

    /// Neither completed nor killed.
    bool IsActive() const;
    /// Stops it where it is; no callback runs.
    void Kill() const;
    /// Jumps to the end, with the callbacks. An endless tween plays on.
    void Complete() const;

    class Awaiter;
    /// Waits until the tween has completed or was killed.
    Awaiter operator co_await() const;

protected:
    TweenNode* Node() const { return _node.Get(); }

private:
    friend class Sequence;

    template <class Change>
    Tween With(Change change) const;

    Handle<TweenNode> _node;
};

class Tween::Awaiter final : WaitInstruction {
public:
    explicit Awaiter(Tween tween) : _tween(tween) {}

    bool await_ready() const { return !_tween.IsActive(); }
    void await_suspend(Routine::Frame frame) { Routine::StepAwaiter{.Step = *this}.await_suspend(frame); }
    void await_resume() const {}

private:
    bool IsWaiting() override { return _tween.IsActive(); }

    Tween _tween;
};

/// Tweens, pauses and callbacks on one time line. Set a tween's delay and loops before adding it.
/// A member that is killed or loses its target drops out, and the rest goes on in time.
class Sequence final : public Tween {
public:
    using Tween::Tween;

    /// Starts when everything added so far has ended.
    Sequence Append(Tween tween) const;
    /// Starts together with what was appended last.
    Sequence Join(Tween tween) const;
    Sequence Insert(double seconds, Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(const Object* owner, Callback callback) const;
};

} // namespace Vesperlock::Engine
