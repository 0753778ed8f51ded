#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Vesperlock::Engine {

/// The nearest value that an int can hold.
constexpr int Saturate(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace Vesperlock::Engine
