#pragma once

#include "Baker/Pipeline/Files.h"
#include "Baker/Sound/Waveform.h"

namespace Vesperlock::Baker {

/// Mixes the layers of a sound recipe (see docs/art-and-sound.md). The level of the result is arbitrary.
Waveform RenderRecipe(const Source& source);

} // namespace Vesperlock::Baker
