#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vesperlock::Baker {

std::vector<std::string> SplitLines(std::string_view text);
std::vector<std::string> SplitWords(std::string_view text);

/// Empty unless the whole word is a finite number.
std::optional<float> ParseNumber(std::string_view word);

} // namespace Vesperlock::Baker
