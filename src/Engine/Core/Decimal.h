#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace Vesperlock::Engine {

/// An exact amount of money.
struct Decimal {
    int64_t Millionths = 0;

    /// With two decimal places, or as many more as it takes: "5.00", "0.995".
    std::string ToString() const;
    auto operator<=>(const Decimal&) const = default;
};

} // namespace Vesperlock::Engine
