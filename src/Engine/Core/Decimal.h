#pragma once

#include <compare>
#include <cstdint>

namespace Vesperlock::Engine {

/// An exact amount of money.
struct Decimal {
    int64_t Millionths = 0;

    auto operator<=>(const Decimal&) const = default;
};

} // namespace Vesperlock::Engine
