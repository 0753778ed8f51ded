#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

#include <functional>
#include <string>
#include <vector>

namespace Vesperlock::Engine {

/// What a run takes from the outside world. The same environment, frame times and touches give the same run.
struct Environment {
    /// Where content is read from; a later folder is laid over an earlier one.
    std::vector<std::string> ContentFolders;
    /// Where the save and the preferences are kept.
    std::string DataFolder;
    std::string DeviceLanguage = "en";
    int64_t Seed = 1;
    /// The system's clock when empty.
    std::function<UnixTime()> UtcClock;
    /// Standard error when empty.
    std::function<void(LogLevel, std::string_view)> Log;
};

} // namespace Vesperlock::Engine
