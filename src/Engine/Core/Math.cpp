/*
 * Holds the rectangle, colour and rounding helpers that are not inline.
 */
#include "Engine/Core/Math.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

namespace Vesperlock::Engine {

// All four edges count as inside, so a point on a shared edge is in both rectangles.
bool Rect::Contains(Vector2 point) const {
    return point.x >= Min.x && point.y >= Min.y && point.x <= Max().x && point.y <= Max().y;
}

bool Rect::Overlaps(const Rect& other) const {
    return Min.x < other.Max().x && other.Min.x < Max().x && Min.y < other.Max().y && other.Min.y < Max().y;
}

Color Lerp(const Color& from, const Color& to, float amount) {
    return {Lerp(from.R, to.R, amount), Lerp(from.G, to.G, amount), Lerp(from.B, to.B, amount),
            Lerp(from.A, to.A, amount)};
}

int RoundToInt(double value) {
    // Clamped before the cast, which is undefined for a double outside the range of int. By
    // default 2.5 gives 2 and 3.5 gives 4.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(std::nearbyint(value), INT_MIN, INT_MAX));
}

Vector2 Rotated(Vector2 vector, float degrees) {
    const float sine = std::sin(Radians(degrees));
    const float cosine = std::cos(Radians(degrees));
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

float Radians(float degrees) {
    return degrees * (std::numbers::pi_v<float> / 180);
}

} // namespace Vesperlock::Engine
