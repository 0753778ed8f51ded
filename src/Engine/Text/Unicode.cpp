/*
 * Converts between UTF-8 bytes and whole code points, and tells control characters from the rest.
 */
#include "Engine/Text/Unicode.h"

#include <utf8.h>

namespace Vesperlock::Engine {

std::u32string DecodeUtf8(std::string_view bytes) {
    constexpr char32_t Replacement = U'\uFFFD';
    std::u32string characters;
    while (!bytes.empty()) {
        // Takes the valid run as a whole, which is what the unchecked conversion relies on. One
        // replacement then stands for a single bad byte, so a sequence cut off after two bytes
        // gives two of them.
        const auto* invalid = utf8::find_invalid(bytes.begin(), bytes.end());
        utf8::unchecked::utf8to32(bytes.begin(), invalid, std::back_inserter(characters));
        if (invalid == bytes.end()) {
            break;
        }
        characters += Replacement;
        bytes = {invalid + 1, bytes.end()};
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string bytes;
    // The checked conversion throws on a value that is no code point, such as a lone surrogate.
    utf8::utf32to8(characters.begin(), characters.end(), std::back_inserter(bytes));
    return bytes;
}

bool IsControlCharacter(char32_t character) {
    return character < U' ' || (character >= U'\x7F' && character <= U'\x9F');
}

} // namespace Vesperlock::Engine
