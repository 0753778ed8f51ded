/*
 * Turns the .abc tunes and .sox recipes below a folder into one .ogg target each. SoundTargets
 * reads and hashes the sources straight away, while rendering, levelling and encoding wait inside
 * Run. Sounds under music/ are levelled by loudness and their tunes rendered as loops; the others
 * are levelled by peak.
 */
#include "Baker/Sound/SoundTargets.h"

#include "Baker/Pipeline/BakeError.h"
#include "Baker/Pipeline/Hash.h"
#include "Baker/Pipeline/Words.h"
#include "Baker/Sound/Recipe.h"
#include "Baker/Sound/Sox.h"
#include "Baker/Sound/Tune.h"

#include <algorithm>
#include <set>

namespace Vesperlock::Baker {

namespace fs = std::filesystem;

namespace {

/// Vorbis overshoots a little, so nothing is made louder than this.
constexpr float MaxPeakDecibels = -2;
constexpr float DefaultPeakDecibels = -6;
/// Music is levelled by its loudness, so that one loop follows another without a jump.
constexpr float MusicRmsDecibels = -23;
constexpr float SilenceDecibels = -90;

/// From the line "peak DECIBELS" of a recipe, or "%%peak DECIBELS" of a tune.
float ReadPeakDecibels(const Source& source) {
    long lineNumber = 0;
    for (const std::string& line : SplitLines(source.Text)) {
        ++lineNumber;
        const std::vector<std::string> words = SplitWords(line);
        if (words.empty() || (words.front() != "peak" && words.front() != "%%peak")) {
            continue;
        }
        // A malformed line is an error and does not fall back to the default. The first peak line
        // decides, and later ones are not read.
        const auto decibels = words.size() == 2 ? ParseNumber(words[1]) : std::nullopt;
        if (!decibels || *decibels > MaxPeakDecibels) {
            throw BakeError(source.Path, lineNumber,
                            fmt::format("expected a peak of {} decibels or less", MaxPeakDecibels));
        }
        return *decibels;
    }
    return DefaultPeakDecibels;
}

Waveform Render(const Source& source, bool isMusic) {
    if (source.Path.extension() == ".sox") {
        return RenderRecipe(source);
    }
    return isMusic ? RenderLoopingTune(source) : RenderTune(source);
}

std::string BakeSound(const Source& source, bool isMusic) {
    Waveform waveform = Render(source, isMusic);
    // Checked before levelling, which divides by the peak and the loudness.
    if (waveform.Peak() < FromDecibels(SilenceDecibels)) {
        throw BakeError(source.Path, "is silent");
    }
    if (isMusic) {
        // The smaller gain wins. At a loudness of -30 dB and a peak of -6 dB, the loudness goal
        // asks for 7 dB more but the peak limit allows 4, so the music rises by 4 dB.
        waveform.Amplify(
            std::min(FromDecibels(MusicRmsDecibels) / waveform.Rms(), FromDecibels(MaxPeakDecibels) / waveform.Peak()));
    } else {
        waveform.TrimTail();
        waveform.Amplify(FromDecibels(ReadPeakDecibels(source)) / waveform.Peak());
    }
    return EncodeOgg(waveform, source.Path);
}

} // namespace

std::vector<Target> SoundTargets(const fs::path& soundFolder) {
    std::vector<Target> targets;
    std::set<std::string> names;
    for (const fs::path& file : ListFiles(soundFolder)) {
        if (file.extension() != ".abc" && file.extension() != ".sox") {
            continue;
        }
        const fs::path relative = file.lexically_relative(soundFolder);
        const std::string name = fs::path(relative).replace_extension().generic_string();
        // Otherwise ui/click.abc and ui/click.sox would both be written to sounds/ui/click.ogg.
        if (!names.insert(name).second) {
            throw BakeError(file, fmt::format("the sound \"{}\" has both a tune and a recipe", name));
        }
        const Source source{file, ReadFile(file)};
        // The relative path belongs in the key because its extension picks the renderer and its
        // music/ prefix the levelling. The sound font's identity is in recipe keys too, so a new
        // font also bakes the recipes again.
        targets.push_back(FileTarget(fmt::format("sounds/{}.ogg", name),
                                     {.Key = Hash({TuneRendererIdentity(), relative.generic_string(), source.Text}),
                                      .Run = [=] { return BakeSound(source, name.starts_with("music/")); }}));
    }
    return targets;
}

} // namespace Vesperlock::Baker
