#pragma once

#include "Engine/Core/Math.h"

#include <array>

namespace Vesperlock::Engine {

/// The numbers that a clip can change on a target.
enum class Channel { X, Y, Rotation, ScaleX, ScaleY, Red, Green, Blue, Alpha, Active };

constexpr size_t ChannelCount = 10;

/// How far a target is from its rest: a place and a turn to add, a scale and a colour to multiply by.
struct Pose {
    /// The value of `Channel::Active` that leaves the target as it is at rest; 0 is off and 1 is on.
    static constexpr float AsAtRest = -1;

    std::array<float, ChannelCount> Values{0, 0, 0, 1, 1, 1, 1, 1, 1, AsAtRest};

    float& operator[](Channel channel) { return Values[static_cast<size_t>(channel)]; }
    float operator[](Channel channel) const { return Values[static_cast<size_t>(channel)]; }

    Vector2 Offset() const { return {(*this)[Channel::X], (*this)[Channel::Y]}; }
    Vector2 Scale() const { return {(*this)[Channel::ScaleX], (*this)[Channel::ScaleY]}; }
    Color Tint() const {
        return {(*this)[Channel::Red], (*this)[Channel::Green], (*this)[Channel::Blue], (*this)[Channel::Alpha]};
    }
    bool IsActive(bool atRest) const {
        return (*this)[Channel::Active] == AsAtRest ? atRest : (*this)[Channel::Active] != 0;
    }
};

} // namespace Vesperlock::Engine
