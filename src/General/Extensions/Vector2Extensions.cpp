/*
 * Geometry on plane points: one function finds the hexagon cell that holds a point, the other
 * tests a triangle by the signs of three cross products.
 */
#include "General/Extensions/Vector2Extensions.h"

#include <cmath>

namespace Vesperlock::inline General::inline Extensions::Vector2Extensions {

Vector2Int ToHexPosition(Vector2 point, Vector2 cellSize) {
    const float quarter = cellSize.x * 0.25f;
    const float step = cellSize.x - quarter;
    const float half = cellSize.y * 0.5f;
    const float slope = quarter / half;

    // The point lies in a rectangle one column wide, whose left quarter is shared with the column before.
    const float column = std::floor(point.x / step);
    const float row = std::floor(point.y / cellSize.y);
    const float dx = point.x - step * column;
    const float dy = point.y - cellSize.y * row;
    const auto cell = [&](float columns, float rows) {
        return Vector2Int(Engine::RoundToInt(column + columns), Engine::RoundToInt(row + rows));
    };

    // A slanted edge splits the shared quarter between two cells. With cells of 4 by 2, the point
    // (3.2, 0.5) gives column 1, row 0, dx 0.2 and dy 0.5; the slope is 1 and 0.2 < 0.5, so it
    // belongs to cell (0, 0). At x = 3.8 it is (1, -1).
    if (Engine::RoundToInt(column) % 2 == 1) {
        if (dy < half) {
            return dx < slope * dy ? cell(-1, 0) : cell(0, -1);
        }
        return dx < quarter - slope * (dy - half) ? cell(-1, 0) : cell(0, 0);
    }
    if (dy < half) {
        return dx < quarter - slope * dy ? cell(-1, -1) : cell(0, 0);
    }
    return dx < slope * (dy - half) ? cell(-1, 0) : cell(0, 0);
}

bool IsPointInTriangle(const std::array<Vector2, 3>& corners, Vector2 point) {
    const auto side = [point](Vector2 from, Vector2 to) {
        return (from.x - point.x) * (to.y - from.y) - (from.y - point.y) * (to.x - from.x);
    };
    const float first = side(corners[0], corners[1]);
    const float second = side(corners[1], corners[2]);
    const float third = side(corners[2], corners[0]);
    // For corners (0, 0), (4, 0), (0, 4) and point (1, 1) the values are 4, 8 and 4, so it is
    // inside.
    return (first >= 0 && second >= 0 && third >= 0) || (first < 0 && second < 0 && third < 0);
}

} // namespace Vesperlock::inline General::inline Extensions::Vector2Extensions
