#pragma once

#include "Engine/Core/Math.h"

namespace Vesperlock::Engine {

template <class T>
class Schema;

/// The tints of a button in each of its states.
struct ColorBlock {
    static void Describe(Schema<ColorBlock>& schema);

    Color Normal;
    Color Pressed{0.8f, 0.8f, 0.8f, 1};
    Color Disabled{0.65f, 0.65f, 0.65f, 1};
    /// Seconds from one tint to the next.
    float FadeDuration = 0.1f;
};

} // namespace Vesperlock::Engine
