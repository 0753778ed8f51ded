#pragma once

#include <optional>
#include <string_view>

namespace Vesperlock::Baker {

/// The time up to the end of the bar in which the last note ends. Empty when the tempo or the metre changes.
std::optional<double> WholeBarsSeconds(std::string_view midi);

} // namespace Vesperlock::Baker
