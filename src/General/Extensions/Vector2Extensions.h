#pragma once

#include "Engine/Core/Math.h"

#include <array>

namespace Vesperlock::inline General::inline Extensions::Vector2Extensions {

/// The column and row of the flat-topped hexagon under a point. Odd columns lie half a cell toward larger y.
Vector2Int ToHexPosition(Vector2 point, Vector2 cellSize);

/// Either winding works; the edges count as inside only for counter-clockwise corners.
bool IsPointInTriangle(const std::array<Vector2, 3>& corners, Vector2 point);

} // namespace Vesperlock::inline General::inline Extensions::Vector2Extensions
