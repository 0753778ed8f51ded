#pragma once

#include "Engine/Core/Math.h"

#include <gmock/gmock.h>

namespace Vesperlock::Tests {

/// Matches a vector in the plane of the screen.
MATCHER_P2(IsNear, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return glm::distance(Vector2(arg), Vector2(x, y)) < 0.002f;
}

} // namespace Vesperlock::Tests
