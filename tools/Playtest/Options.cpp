/*
 * Reads the program's arguments into options, pairing each word that begins with a dash with the
 * word after it and taking one other word as the script. Bad input raises an error, mostly with
 * the usage line or the offending word.
 */
#include "Playtest/Options.h"

#include "Engine/Core/Error.h"
#include "Playtest/Words.h"

#include <ctime>
#include <filesystem>

namespace Vesperlock::Playtest {
namespace {

Vector2Int ReadSize(std::string_view word) {
    constexpr double MaxSide = 8192;
    const auto size = ParsePair(word, 'x');
    // Both sides must lie within 1 to 8192.
    if (!size || std::min(size->x, size->y) < 1 || std::max(size->x, size->y) > MaxSide) {
        throw Engine::Error("expected a size such as 1080x1920, found '{}'", word);
    }
    return *size;
}

void SetOption(Options& options, std::string_view name, const std::string& value) {
    if (name == "--data") {
        options.DataFolder = value;
    } else if (name == "--content") {
        // Only this folder has to exist beforehand; the data folder is taken as given.
        if (!std::filesystem::is_directory(value)) {
            throw Engine::Error("there is no folder {}", value);
        }
        options.ContentFolder = value;
    } else if (name == "--seed") {
        options.Seed = ReadInteger(value);
    } else if (name == "--time") {
        options.Time = ReadNumber(value);
    } else if (name == "--size") {
        options.Size = ReadSize(value);
    } else if (name == "--locale") {
        options.Locale = value;
    } else {
        throw Engine::Error("there is no option {}\nusage: {}", name, Options::Usage);
    }
}

} // namespace

Options Options::Parse(std::span<const std::string> arguments) {
    // The present is a default that --time overwrites.
    Options options{.Time = static_cast<Engine::UnixTime>(std::time(nullptr))};
    for (size_t i = 0; i < arguments.size(); ++i) {
        const bool isOption = arguments[i].starts_with("-");
        if (isOption && i + 1 < arguments.size()) {
            // The value is taken whatever it looks like, so `--seed -5` is read as a pair. A
            // repeated option keeps its last value.
            SetOption(options, arguments[i], arguments[i + 1]);
            ++i;
        } else if (!isOption && options.Script.empty()) {
            options.Script = arguments[i];
        } else {
            // Reached by an option without a value and by a second script.
            throw Engine::Error("usage: {}", Usage);
        }
    }
    return options;
}

} // namespace Vesperlock::Playtest
