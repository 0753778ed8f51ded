#pragma once

#include "Baker/Pipeline/Files.h"
#include "Baker/Sound/Waveform.h"

namespace Vesperlock::Baker {

/// Plays an ABC tune once, in stereo, and lets it ring out.
Waveform RenderTune(const Source& source);

/// The same, exactly as long as its bars, with what rings on wrapped round to the start.
Waveform RenderLoopingTune(const Source& source);

/// Names what is installed and shapes the sound, for cache keys.
std::string TuneRendererIdentity();

} // namespace Vesperlock::Baker
