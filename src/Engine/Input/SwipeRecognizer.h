#pragma once

#include "Engine/Input/GestureRecognizer.h"

namespace Vesperlock::Engine {

/// One finger moving briskly along an axis. It ends as soon as that is clear, without waiting for the lift.
class SwipeRecognizer final : public GestureRecognizer {
public:
    float MinDistance = 1;
    /// Distance units per second.
    float MinSpeed = 3;
    /// How many times the movement along one axis must exceed that along the other.
    float DirectionThreshold = 1.5f;
    bool FailsOnDirectionChange = false;

    /// The finger's last speed, pointing from the start point to the focus point.
    Vector2 Velocity() const { return _velocity; }

private:
    void OnStart(Fingers fingers) override;
    void OnTrack(Fingers fingers) override;
    /// One of the four unit vectors, or zero for a movement too near a diagonal.
    Vector2 DirectionOf(Vector2 movement) const;
    bool TurnsOnThisLeg();

    Vector2 _lastPoint{};
    Vector2 _legStart{};
    Vector2 _direction{};
    Vector2 _velocity{};
};

} // namespace Vesperlock::Engine
