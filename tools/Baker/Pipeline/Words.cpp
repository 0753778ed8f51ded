/*
 * Splits text into lines and words and parses numbers strictly.
 */
#include "Baker/Pipeline/Words.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <memory>
#include <sstream>

namespace Vesperlock::Baker {

std::vector<std::string> SplitLines(std::string_view text) {
    std::istringstream stream{std::string(text)};
    std::vector<std::string> lines;
    // Empty lines are kept, so callers can count line numbers; a final newline adds no extra line.
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> SplitWords(std::string_view text) {
    std::istringstream stream{std::string(text)};
    return {std::istream_iterator<std::string>(stream), {}};
}

std::optional<float> ParseNumber(std::string_view word) {
    float value = 0;
    const char* end = std::to_address(word.end());
    const auto result = std::from_chars(std::to_address(word.begin()), end, value);
    // "1.5x" stops short of the end and is refused, as are an empty word, "inf" and a leading plus
    // sign.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace Vesperlock::Baker
