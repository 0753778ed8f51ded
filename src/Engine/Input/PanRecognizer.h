#pragma once

#include "Engine/Input/GestureRecognizer.h"

namespace Vesperlock::Engine {

/// One finger dragging. It executes every frame from its beginning on, and always ends, also when a second finger
/// lands or the touch is cancelled.
class PanRecognizer final : public GestureRecognizer {
public:
    float MinDistance = 0.15f;

    /// This frame's movement over the frame time. The first step reaches back to the start point, so the steps add
    /// up to the finger's whole way.
    Vector2 Velocity() const { return _velocity; }

private:
    void OnStart(Fingers fingers) override;
    void OnTrack(Fingers fingers) override;
    void OnStop(bool lifted) override;

    Vector2 _delivered{};
    Vector2 _velocity{};
    bool _isPanning = false;
};

} // namespace Vesperlock::Engine
