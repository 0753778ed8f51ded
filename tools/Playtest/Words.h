#pragma once

#include "Engine/Core/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace Vesperlock::Playtest {

/// Splits a line at its spaces; double quotes keep a word together. A word that starts with # ends the line.
std::vector<std::string> SplitWords(std::string_view line);

std::optional<double> ParseNumber(std::string_view word);
/// Two numbers with the separator between them.
std::optional<Vector2> ParsePair(std::string_view word, char separator);

/// These raise an error for any other word.
double ReadNumber(std::string_view word);
int ReadInteger(std::string_view word);

} // namespace Vesperlock::Playtest
