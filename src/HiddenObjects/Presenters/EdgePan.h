#pragma once

#include "Engine/Core/Math.h"

namespace Vesperlock::HiddenObjects::inline Presenters {

/// How something dragged near the screen's edge pans the room: outside the calm middle band of the viewport, from
/// `calmLow` to `calmHigh` on each axis, the room moves towards it at `speed`.
struct EdgePan {
    float CalmLow = 0;
    float CalmHigh = 1;
    float Speed = 0;

    Vector2 VelocityAt(Vector2 viewport) const { return Vector2(Direction(viewport.x), Direction(viewport.y)) * Speed; }

private:
    float Direction(float at) const { return at < CalmLow ? 1.0f : at > CalmHigh ? -1.0f : 0.0f; }
};

} // namespace Vesperlock::HiddenObjects::inline Presenters
