#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Vesperlock::Baker {

struct BakeFolders {
    std::filesystem::path Content;
    std::filesystem::path Output;
    std::filesystem::path Cache;
};

struct BakeReport {
    /// Source files that the cache had no result for.
    int StepsRun = 0;
    /// Atlases, sounds and fonts.
    int TargetsWritten = 0;
    std::vector<std::string> Errors;
};

/// Brings the output folder up to date on all cores. A faulty source costs its own target only.
BakeReport Bake(const BakeFolders& folders);

} // namespace Vesperlock::Baker
