#pragma once

#include <string>
#include <string_view>

namespace Vesperlock::Engine {

/// Bytes that are not UTF-8 become the replacement character.
std::u32string DecodeUtf8(std::string_view bytes);
std::string EncodeUtf8(std::u32string_view characters);

/// Line feeds, tabs and their like, which have no shape.
bool IsControlCharacter(char32_t character);

} // namespace Vesperlock::Engine
