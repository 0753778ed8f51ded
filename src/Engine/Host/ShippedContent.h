#pragma once

#include <string>
#include <vector>

namespace Vesperlock::Engine {

/// The content folders that come with the game: `content` and `baked`, beside the running program.
/// The build lays its own folder out in the same way, so this holds for the tests and the tools too.
std::vector<std::string> ShippedContentFolders();

} // namespace Vesperlock::Engine
