#pragma once

#include "Support/TemporaryFolder.h"

#include <fmt/format.h>

#include <string_view>

namespace Vesperlock::Tests {

/// Lays content over the shipped content in which no tutorial starts, as for a player past them; all but the tutorials
/// of `keep`, when it names one of the files.
inline void SkipTutorials(const TemporaryFolder& content, std::string_view keep = {}) {
    for (const char* file : {"first-launch", "town", "parlour", "library", "observatory", "gloom-moth", "gem-mill"}) {
        if (file != keep) {
            content.Write(fmt::format("prefabs/tutorials/{}.yaml", file), "name: Tutorials\n");
        }
    }
}

} // namespace Vesperlock::Tests
