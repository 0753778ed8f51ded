#pragma once

#include <string>
#include <vector>

namespace Vesperlock::Baker {

struct ProcessResult {
    bool Succeeded = false;
    /// Standard output, then standard error; or why the program did not start.
    std::string Output;
};

/// Runs a program from the search path to its end. No shell sees the arguments.
ProcessResult RunProcess(std::vector<std::string> arguments);

} // namespace Vesperlock::Baker
