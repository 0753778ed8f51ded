#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Tween/Ease.h"

#include <functional>
#include <limits>

namespace Vesperlock::Engine {

struct TweenCallback {
    Handle<const Object> Owner;
    std::function<void()> Call;

    void operator()() const;
};

struct TweenSettings {
    Handle<const Object> Target;
    Engine::Ease Ease = Ease::OutQuad;
    float Delay = 0;
    int Loops = 1;
    TweenCallback OnStart;
    TweenCallback OnUpdate;
    TweenCallback OnComplete;
};

/// What every tween has: a delay, loops, callbacks, and an end.
class TweenNode : public Object {
public:
    static constexpr double End = std::numeric_limits<double>::infinity();

    TweenSettings Settings;

    bool IsActive() const { return !_isKilled && !_isComplete && _subject && Settings.Target; }
    bool IsEndless() const { return Settings.Loops < 0; }
    /// With the delay and all loops; an endless tween counts one.
    double TotalDuration() const;

    void Advance(float seconds) { AdvanceTo(_time + seconds); }
    void AdvanceTo(double time);
    void Complete();
    void Kill() { _isKilled = true; }
    virtual void KillByTarget(const Object& target);
    /// Makes it ready to play again, from the start value that it read the first time.
    void Rewind();

protected:
    explicit TweenNode(const Object& subject);

    virtual double Duration() const = 0;
    /// Shows the state at a time within one loop.
    virtual void Show(double time) = 0;
    virtual void BeginLoop() {}

private:
    void Play(double time);

    Handle<const Object> _subject;
    double _time = 0;
    double _loop = 0;
    bool _hasStarted = false;
    bool _isComplete = false;
    bool _isKilled = false;
};

} // namespace Vesperlock::Engine
