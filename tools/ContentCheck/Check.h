#pragma once

#include "Engine/Content/ContentError.h"

namespace Vesperlock::ContentCheck {

/// Loads all content of the current application, which has the game's types and has loaded nothing yet, and applies
/// every rule. The faults come by file and line.
std::vector<Engine::Fault> FindFaults();

} // namespace Vesperlock::ContentCheck
