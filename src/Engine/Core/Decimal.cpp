/*
 * Writes an amount using integers alone, so no digit is lost to rounding.
 */
#include "Engine/Core/Decimal.h"

#include <fmt/core.h>

#include <algorithm>

namespace Vesperlock::Engine {

std::string Decimal::ToString() const {
    constexpr int64_t One = 1'000'000;
    // The sign is written separately, because -0.5 has a whole part of 0, which carries none.
    std::string text =
        fmt::format("{}{}.{:06}", Millionths < 0 ? "-" : "", std::abs(Millionths / One), std::abs(Millionths % One));
    // Drops trailing zeros beyond the second decimal: "5.000000" keeps 4 characters, "0.995000"
    // keeps 5.
    text.resize(std::max(text.find('.') + 3, text.find_last_not_of('0') + 1));
    return text;
}

} // namespace Vesperlock::Engine
