#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Vesperlock::Baker {

/// The colour font's bitmap for one emoji (which may be several code points) as a PNG file; empty when it has none.
std::optional<std::string> GlyphPng(std::string_view emoji);

} // namespace Vesperlock::Baker
