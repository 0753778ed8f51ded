#pragma once

#include "Engine/Render/Screen.h"

namespace Vesperlock::Engine {

/// The pixels in the unit of touch thresholds: a sixth of the screen's width, so that they feel alike at any size.
inline float DistanceUnit() {
    return static_cast<float>(Screen::Current().Size().x) / 6;
}

} // namespace Vesperlock::Engine
