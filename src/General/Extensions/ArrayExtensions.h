#pragma once

#include <algorithm>
#include <span>

namespace Vesperlock::inline General::inline Extensions::ArrayExtensions {

/// The index of the first threshold above `value`; the last index when there is none, which is -1 without thresholds.
inline int IndexInRange(std::span<const int> thresholds, int value) {
    const auto above = std::ranges::find_if(thresholds, [value](int threshold) { return threshold > value; });
    return static_cast<int>(std::min(above - thresholds.begin(), std::ssize(thresholds) - 1));
}

/// Whether any of the values is among the elements.
template <std::ranges::input_range Array, class... Values>
bool Contains(const Array& array, const Values&... values) {
    return std::ranges::any_of(array, [&](const auto& element) { return ((element == values) || ...); });
}

} // namespace Vesperlock::inline General::inline Extensions::ArrayExtensions
