#pragma once

#include "Engine/Input/GestureRecognizer.h"

namespace Vesperlock::Engine {

/// Two fingers spreading or closing, or a turn of the wheel.
class PinchRecognizer final : public GestureRecognizer {
public:
    float MinDistance = 0.1f;
    /// The power to which each step's ratio is raised.
    float ZoomSpeed = 1;

    /// The ratio of this step, above 1 when the fingers spread. The steps multiply to the whole pinch.
    float ScaleMultiplier() const { return _scaleMultiplier; }

private:
    bool Starts(Fingers fingers) const override { return fingers.size() == 2; }
    void OnStart(Fingers fingers) override;
    void OnTrack(Fingers fingers) override;
    void OnStop(bool lifted) override;
    void OnWheel(const WheelTurn& turn) override;
    void Execute(float ratio);

    float _span = 1;
    float _scaleMultiplier = 1;
    bool _isPinching = false;
};

} // namespace Vesperlock::Engine
