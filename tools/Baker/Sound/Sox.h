#pragma once

#include "Baker/Sound/Waveform.h"

#include <string>

namespace Vesperlock::Baker {

/// A chain of sox effects, and the line of content that is blamed when it fails or clips.
struct SoxChain {
    std::filesystem::path File;
    long Line = 0;
    std::vector<std::string> Words;
};

/// Runs a chain that starts with `synth`; the result is mono.
Waveform Synthesise(const SoxChain& chain);
Waveform ApplyEffects(const Waveform& waveform, const SoxChain& chain);
std::string EncodeOgg(const Waveform& waveform, const std::filesystem::path& sourceFile);

} // namespace Vesperlock::Baker
