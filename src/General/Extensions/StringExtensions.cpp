/*
 * Copies the text and rewrites it byte by byte: dots, hyphens and spaces become underscores,
 * capital letters A to Z lower case, and the rest stays.
 */
#include "General/Extensions/StringExtensions.h"

namespace Vesperlock::inline General::inline Extensions::StringExtensions {

std::string ToAnalyticsFormat(std::string_view text) {
    std::string result(text);
    for (char& character : result) {
        if (character == '.' || character == '-' || character == ' ') {
            character = '_';
        } else if (character >= 'A' && character <= 'Z') {
            character = static_cast<char>(character - 'A' + 'a');
        }
    }
    return result;
}

} // namespace Vesperlock::inline General::inline Extensions::StringExtensions
