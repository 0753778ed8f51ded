#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Time.h"

#include <functional>
#include <span>
#include <string>

namespace Vesperlock::Playtest {

struct Options {
    static constexpr std::string_view Usage = "vesperlock_playtest [--data DIR] [--content DIR] [--seed N] "
                                              "[--time UNIX] [--size WxH] [--locale CODE] [SCRIPT]";

    /// The program's arguments, without its name. The time is the present unless they give one.
    static Options Parse(std::span<const std::string> arguments);

    std::string DataFolder;
    /// Laid over the shipped content; may be empty.
    std::string ContentFolder;
    int64_t Seed = 1;
    Engine::UnixTime Time = 0;
    Vector2Int Size{1080, 1920};
    std::string Locale = "en";
    /// Standard input when empty.
    std::string Script;
    /// Gets the log's lines of information. Its error lines end the run.
    std::function<void(std::string_view)> Log;
};

} // namespace Vesperlock::Playtest
