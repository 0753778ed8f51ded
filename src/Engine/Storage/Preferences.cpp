/*
 * Keeps named integers in memory and mirrors them in a text file that is replaced as a whole on a
 * change. The constructor reads the file once, and lookups then touch only the map. A change goes
 * to disk first and into the map second, so a failed save does not show in later lookups.
 */
#include "Engine/Storage/Preferences.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/RunState.h"

#include <charconv>

namespace Vesperlock::Engine {
namespace {

// Between these stands a line "key=value" for each preference. The last line shows that the file is whole.
constexpr std::string_view FirstLine = "[preferences]\n";
constexpr std::string_view LastLine = "[end]\n";

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    // Parsing stops at the first character that does not fit, so the end is checked too: "12x" is
    // refused, not read as 12. So is a number too large for an int.
    const auto [end, failure] = std::from_chars(text.begin(), text.end(), value);
    return failure == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

} // namespace

Preferences& Preferences::Current() {
    return RunState<Preferences>();
}

Preferences::Preferences() {
    try {
        if (const auto text = _file.Read()) {
            _values = Parse(*text);
        }
    } catch (const Error& error) {
        throw FatalError("The preferences could not be loaded. {}", error.what());
    }
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto found = _values.find(key);
    return found != _values.end() ? found->second : fallback;
}

void Preferences::SetInt(std::string_view key, int value) {
    // The file is split at the first '='. A key "a=b" with the value 5 would be written as "a=b=5"
    // and read back as the key "a" with "b=5" for a number, which makes the whole file unreadable.
    if (key.find_first_of("=\n") != std::string_view::npos) {
        throw Error("'{}' cannot be the key of a preference", key);
    }
    Values values = _values;
    values[std::string(key)] = value;

    std::string text(FirstLine);
    for (const auto& [name, number] : values) {
        text += fmt::format("{}={}\n", name, number);
    }
    try {
        _file.Replace(text.append(LastLine));
    } catch (const Error& error) {
        throw FatalError("The preferences could not be saved. {}", error.what());
    }
    _values = std::move(values);
}

Preferences::Values Preferences::Parse(std::string_view text) const {
    if (!text.starts_with(FirstLine)) {
        throw Error("{} is damaged or belongs to another program", _file.Path());
    }
    text.remove_prefix(FirstLine.size());
    Values values;
    // Each round takes one line off the front. A file that was cut short runs out of pairs before
    // the last line matches, and ends in the error below.
    while (text != LastLine) {
        const size_t mark = text.find('=');
        const size_t end = text.find('\n');
        const bool isPair = mark < end && end != std::string_view::npos;
        const auto value = isPair ? ParseInt(text.substr(mark + 1, end - mark - 1)) : std::nullopt;
        if (!value || !values.emplace(text.substr(0, mark), *value).second) {
            throw Error("{} is damaged at line {}", _file.Path(), values.size() + 2);
        }
        text.remove_prefix(end + 1);
    }
    return values;
}

} // namespace Vesperlock::Engine
