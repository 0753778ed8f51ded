#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Vesperlock::Engine {

/// One line with its line break. Control characters in a field become spaces, so no text can start a field or a line.
std::string TabSeparated(std::initializer_list<std::string_view> fields);

} // namespace Vesperlock::Engine
