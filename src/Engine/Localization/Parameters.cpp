/*
 * Finds `{name}` places by scanning from brace to brace; ParameterNames repeats the scan on the
 * rest of the text to collect the names.
 */
#include "Engine/Localization/Parameters.h"

#include <set>

namespace Vesperlock::Engine {

std::string_view FindParameter(std::string_view text, size_t from) {
    constexpr std::string_view NameCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
    // A brace that opens no valid name is skipped and the search resumes just after it: in "{a
    // {b}" the first fails at the space and "{b}" is found. "{}" fails for its empty name.
    for (size_t open = text.find('{', from); open != std::string_view::npos; open = text.find('{', open + 1)) {
        const size_t close = text.find_first_not_of(NameCharacters, open + 1);
        if (close != std::string_view::npos && close > open + 1 && text[close] == '}') {
            return text.substr(open, close + 1 - open);
        }
    }
    return {};
}

std::vector<std::string> ParameterNames(std::string_view text) {
    std::set<std::string> names;
    for (auto place = FindParameter(text); !place.empty(); place = FindParameter(text)) {
        names.emplace(place.substr(1, place.size() - 2));
        text = {place.end(), text.end()};
    }
    return {names.begin(), names.end()};
}

} // namespace Vesperlock::Engine
