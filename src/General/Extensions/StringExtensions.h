#pragma once

#include <string>
#include <string_view>

namespace Vesperlock::inline General::inline Extensions::StringExtensions {

/// "Links.Level-1 Easy" becomes "links_level_1_easy". Event names are ASCII, and the same in every language.
std::string ToAnalyticsFormat(std::string_view text);

} // namespace Vesperlock::inline General::inline Extensions::StringExtensions
