#pragma once

#include "Baker/Pipeline/Target.h"

namespace Vesperlock::Baker {

/// One target for each tune and each recipe below the sound folder.
std::vector<Target> SoundTargets(const std::filesystem::path& soundFolder);

} // namespace Vesperlock::Baker
