#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Input/Input.h"

namespace Vesperlock::Engine {

enum class GestureState { Began, Executing, Ended };

/// Watches the fingers that the gesture service hands it for one kind of gesture. Thresholds are in distance units
/// (see `DistanceUnit`); positions and velocities are in screen pixels, y upward.
class GestureRecognizer : public Object {
public:
    /// Without this, the first of the two to recognise its gesture puts the other out for the rest of the touch.
    void AllowSimultaneous(GestureRecognizer& other);

    Vector2 StartPoint() const { return _startPoint; }
    /// The finger, or the point midway between two.
    Vector2 FocusPoint() const { return _focusPoint; }

    CallbackList<GestureState> OnStateChanged;

protected:
    using Fingers = std::span<const Touch>;

    /// Whether the recognizer watches from now on, when a finger has just landed and these are down.
    virtual bool Starts(Fingers fingers) const { return fingers.size() == 1; }
    virtual void OnStart(Fingers /*fingers*/) {}
    /// Once a frame, and before a finger lands or lifts.
    virtual void OnTrack(Fingers fingers) = 0;
    /// The watch is over: a finger lifted, or else it was cancelled, joined by another or taken by another gesture.
    virtual void OnStop(bool /*lifted*/) {}
    virtual void OnWheel(const WheelTurn& /*turn*/) {}

    void Report(GestureState state);
    /// Puts out the recognizers that may not run beside this one.
    void Claim();
    /// Ends the watch without `OnStop`.
    void GiveUp() { _isWatching = false; }
    void SetPoints(Vector2 point) { _startPoint = _focusPoint = point; }
    /// From the start point to the focus point, in distance units.
    float Travel() const;
    /// Whether the frame's touches have all been seen, as opposed to a finger landing or lifting in mid-frame.
    bool IsFrameComplete() const { return _isFrameComplete; }

private:
    friend class Gestures;

    void Start(Fingers fingers);
    void Track(Fingers fingers, bool isFrameComplete);
    void Stop(bool lifted);

    std::vector<Handle<GestureRecognizer>> _companions;
    Vector2 _startPoint{};
    Vector2 _focusPoint{};
    bool _isWatching = false;
    bool _isFrameComplete = false;
};

} // namespace Vesperlock::Engine
