#pragma once

#include "Support/TemporaryFolder.h"

#include <fmt/format.h>

namespace Vesperlock::Tests {

/// Lays content over the shipped content in which no tutorial starts, as for a player past them.
inline void SkipTutorials(const TemporaryFolder& content) {
    for (const char* file : {"first-launch", "town", "parlour", "library", "observatory", "gloom-moth", "gem-mill"}) {
        content.Write(fmt::format("prefabs/tutorials/{}.yaml", file), "name: Tutorials\n");
    }
}

} // namespace Vesperlock::Tests
