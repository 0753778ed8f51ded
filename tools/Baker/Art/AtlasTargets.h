#pragma once

#include "Baker/Pipeline/Target.h"

namespace Vesperlock::Baker {

/// One target for each folder of SVG files below the art folder.
std::vector<Target> AtlasTargets(const std::filesystem::path& artFolder);

} // namespace Vesperlock::Baker
