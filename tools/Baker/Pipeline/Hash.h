#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Vesperlock::Baker {

/// A hexadecimal digest of the inputs and of the baker's own sources, so that a changed baker bakes afresh.
std::string Hash(std::initializer_list<std::string_view> inputs);

} // namespace Vesperlock::Baker
