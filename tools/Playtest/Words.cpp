/*
 * Splits script lines into words and reads numbers from them. The Parse functions return nothing
 * for a bad word, while the Read functions raise an error that quotes it.
 */
#include "Playtest/Words.h"

#include "Engine/Core/Error.h"

#include <charconv>
#include <cmath>

namespace Vesperlock::Playtest {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view word) {
    // The whole word has to be used up, so "12px" fails, as does "2.5" read as an int. Empty
    // words, values out of range, infinity and NaN fail too.
    Number number{};
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    return error == std::errc() && end == word.end() && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

} // namespace

std::vector<std::string> SplitWords(std::string_view line) {
    constexpr std::string_view Spaces = " \t\r";
    std::vector<std::string> words;
    size_t start = line.find_first_not_of(Spaces);
    // When no word is left, start is npos, which also ends the loop. Only a # at the start of a
    // word counts: a#b stays whole, and so does a quoted "#a".
    while (start < line.size() && line[start] != '#') {
        const bool isQuoted = line[start] == '"';
        start += isQuoted ? 1 : 0;
        const size_t end = std::min(line.find_first_of(isQuoted ? "\"" : Spaces, start), line.size());
        if (isQuoted && end == line.size()) {
            throw Engine::Error("a quote is not closed");
        }
        words.emplace_back(line.substr(start, end - start));
        // Steps over the closing quote or the space. An empty pair of quotes therefore still gives
        // an empty word.
        start = line.find_first_not_of(Spaces, end + 1);
    }
    return words;
}

std::optional<double> ParseNumber(std::string_view word) {
    return Parse<double>(word);
}

// Splits at the first separator, so "1,2,3" fails because "2,3" is no number. A space after the
// separator fails as well.
std::optional<Vector2> ParsePair(std::string_view word, char separator) {
    const size_t middle = word.find(separator);
    if (middle == std::string_view::npos) {
        return std::nullopt;
    }
    const auto first = ParseNumber(word.substr(0, middle));
    const auto second = ParseNumber(word.substr(middle + 1));
    return first && second ? std::optional(Vector2(*first, *second)) : std::nullopt;
}

double ReadNumber(std::string_view word) {
    if (const auto number = ParseNumber(word)) {
        return *number;
    }
    throw Engine::Error("expected a number, found '{}'", word);
}

int ReadInteger(std::string_view word) {
    if (const auto number = Parse<int>(word)) {
        return *number;
    }
    throw Engine::Error("expected a whole number, found '{}'", word);
}

} // namespace Vesperlock::Playtest
