/*
 * Joins fields with tabs into one line; the separator starts empty, so that no tab precedes the
 * first field.
 */
#include "Engine/Services/Local/TabSeparated.h"

namespace Vesperlock::Engine {

std::string TabSeparated(std::initializer_list<std::string_view> fields) {
    std::string line;
    std::string_view separator;
    for (const std::string_view field : fields) {
        line += separator;
        for (const char c : field) {
            // Where `char` is signed, UTF-8 bytes above 127 are negative and would turn into
            // spaces without the cast.
            line += static_cast<unsigned char>(c) < ' ' ? ' ' : c;
        }
        separator = "\t";
    }
    return line + '\n';
}

} // namespace Vesperlock::Engine
