#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Vesperlock {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;

namespace Engine {

/// Channels from 0 to 1, alpha not premultiplied. White by default.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    Color operator*(const Color& other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    bool operator==(const Color&) const = default;
};

struct Rect {
    Vector2 Min{};
    Vector2 Size{};

    Vector2 Max() const { return Min + Size; }
    Vector2 Center() const { return Min + Size * 0.5f; }
    bool Contains(Vector2 point) const;
    /// Touching edges do not count.
    bool Overlaps(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// Not clamped, and exact at both ends.
template <class T>
T Lerp(const T& from, const T& to, float amount) {
    return from * (1 - amount) + to * amount;
}

Color Lerp(const Color& from, const Color& to, float amount);

/// The nearest integer, halves going to the even one. Saturates; not-a-number gives 0.
int RoundToInt(double value);

/// Turns a vector counter-clockwise.
Vector2 Rotated(Vector2 vector, float degrees);

float Radians(float degrees);

} // namespace Engine
} // namespace Vesperlock
