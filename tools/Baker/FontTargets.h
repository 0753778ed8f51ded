#pragma once

#include "Baker/Pipeline/Target.h"

namespace Vesperlock::Baker {

/// Copies of the installed text fonts, named after their role in the game.
std::vector<Target> FontTargets();

} // namespace Vesperlock::Baker
