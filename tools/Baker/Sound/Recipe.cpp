/*
 * Renders a recipe line by line into one growing waveform. A layer line synthesises a sound, sets
 * its peak and adds it at each of its starts; a mix line levels everything gathered so far and
 * runs it through sox effects. Order therefore matters: layers below a mix line do not pass
 * through its effects.
 */
#include "Baker/Sound/Recipe.h"

#include "Baker/Pipeline/BakeError.h"
#include "Baker/Pipeline/Words.h"
#include "Baker/Sound/Sox.h"

#include <algorithm>

namespace Vesperlock::Baker {

namespace {

constexpr float MaxStartSeconds = 60;
/// Leaves the effects on the whole mix room to boost it.
constexpr float MixPeakDecibels = -18;

// Scales the waveform so that its peak lands on the given level. Silence is refused because the
// gain divides by the peak.
void SetPeak(Waveform& waveform, float decibels, const SoxChain& origin) {
    if (waveform.Peak() == 0) {
        throw BakeError(origin.File, origin.Line, "there is only silence here");
    }
    waveform.Amplify(FromDecibels(decibels) / waveform.Peak());
}

/// layer START[,START...] DECIBELS synth ...
void MixLayer(Waveform& mix, SoxChain line) {
    // The count is tested before the words are indexed, and it also demands at least one argument
    // after synth.
    const auto decibels = line.Words.size() > 3 && line.Words[2] == "synth" ? ParseNumber(line.Words[1]) : std::nullopt;
    if (!decibels) {
        throw BakeError(line.File, line.Line, "expected \"layer SECONDS DECIBELS synth ...\"");
    }
    std::string starts = line.Words[0];
    std::ranges::replace(starts, ',', ' ');
    line.Words.erase(line.Words.begin(), line.Words.begin() + 2);

    // Synthesised once and mixed in at every start, so "0,0.5,1" gives three equal copies.
    Waveform layer = Synthesise(line);
    SetPeak(layer, *decibels, line);
    for (const std::string& word : SplitWords(starts)) {
        const auto start = ParseNumber(word);
        if (!start || *start < 0 || *start > MaxStartSeconds) {
            throw BakeError(line.File, line.Line, fmt::format("found \"{}\", expected a start in seconds", word));
        }
        mix.Mix(layer, FramesIn(static_cast<double>(*start)));
    }
}

} // namespace

Waveform RenderRecipe(const Source& source) {
    Waveform mix;
    long lineNumber = 0;
    for (const std::string& text : SplitLines(source.Text)) {
        ++lineNumber;
        const std::vector<std::string> words = SplitWords(text);
        if (words.empty() || words.front().starts_with('#')) {
            continue;
        }
        const SoxChain line{.File = source.Path, .Line = lineNumber, .Words = {words.begin() + 1, words.end()}};
        if (words.front() == "layer") {
            MixLayer(mix, line);
        } else if (words.front() == "mix") {
            SetPeak(mix, MixPeakDecibels, line);
            mix = ApplyEffects(mix, line);
        } else if (words.front() != "peak") {
            // A peak line passes without effect here; SoundTargets.cpp reads it when it sets the
            // final level.
            throw BakeError(source.Path, lineNumber,
                            fmt::format("found \"{}\", expected layer, mix or peak", words.front()));
        }
    }
    return mix;
}

} // namespace Vesperlock::Baker
