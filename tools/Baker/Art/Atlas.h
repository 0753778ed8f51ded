#pragma once

#include "Baker/Art/Sprite.h"
#include "Baker/Pipeline/Target.h"

namespace Vesperlock::Baker {

/// The pages of an atlas, then its manifest.
std::vector<Output> BuildAtlas(const std::string& atlas, const std::vector<Sprite>& sprites);

} // namespace Vesperlock::Baker
