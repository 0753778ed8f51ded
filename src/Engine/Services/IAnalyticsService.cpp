/*
 * Gives an `AnalyticsStatus` its printable name by using its value as an array index, so the names
 * must stand in enumerator order.
 */
#include "Engine/Services/IAnalyticsService.h"

#include <array>

namespace Vesperlock::Engine {

std::string_view NameOf(AnalyticsStatus status) {
    constexpr std::array Names{"Available", "UnavailableDisabled", "UnavailableStorage"};
    return Names.at(static_cast<size_t>(status));
}

} // namespace Vesperlock::Engine
