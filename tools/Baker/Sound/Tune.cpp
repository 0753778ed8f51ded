/*
 * Renders abc tunes to audio in two stages: abc2midi turns the text into MIDI, and fluidsynth
 * plays that with the configured sound font. RenderTune returns the performance as it comes, while
 * RenderLoopingTune also measures the MIDI and wraps the audio to that length. The stages hand
 * over bytes, not paths, since the scratch folder of each is gone when it returns.
 */
#include "Baker/Sound/Tune.h"

#include "Baker/Pipeline/BakeError.h"
#include "Baker/Pipeline/Process.h"
#include "Baker/Sound/MidiLength.h"

#include <regex>

namespace Vesperlock::Baker {

namespace {

/// abc2midi guesses its way past most mistakes and still succeeds, so each of its complaints counts as an error.
void ThrowFirstComplaint(const Source& source, const std::string& output) {
    const std::regex complaint(R"((?:Error|Warning)(?: in line-char (\d+)-\d+)? *:? *(.*))");
    if (std::smatch match; std::regex_search(output, match, complaint)) {
        throw BakeError(source.Path, match[1].matched ? std::stol(match[1]) : 1, match.str(2));
    }
}

std::string CompileToMidi(const Source& source) {
    const ScratchFolder scratch;
    // Written from the text in memory, which is also what the cache key is made from.
    WriteFile(scratch / "tune.abc", source.Text);
    const ProcessResult result = RunProcess({"abc2midi", scratch / "tune.abc", "-o", scratch / "tune.mid"});
    // Comes before the check of the exit state, so a complaint with a line number wins over the
    // general message.
    ThrowFirstComplaint(source, result.Output);
    if (!result.Succeeded || !std::filesystem::exists(scratch / "tune.mid")) {
        throw BakeError(source.Path, "abc2midi made no tune of it: " + result.Output);
    }
    return ReadFile(scratch / "tune.mid");
}

Waveform Perform(const Source& source, std::string_view midi) {
    const ScratchFolder scratch;
    WriteFile(scratch / "tune.mid", midi);
    // An empty command file keeps the user's own FluidSynth settings out of the result.
    WriteFile(scratch / "commands", "");
    // The letters n, i and q turn off MIDI input, the command prompt and chatter, and -F renders
    // to a file instead of a sound card. Raw output has no header, so the two channels named in
    // the Load call must agree with what is written here.
    const ProcessResult result = RunProcess({"fluidsynth",
                                             "-niq",
                                             "-f",
                                             scratch / "commands",
                                             "-r",
                                             std::to_string(SampleRate),
                                             "-T",
                                             "raw",
                                             "-O",
                                             "float",
                                             "-o",
                                             "synth.chorus.active=0",
                                             "-o",
                                             "synth.reverb.room-size=0.6",
                                             "-o",
                                             "synth.reverb.damp=0.4",
                                             "-o",
                                             "synth.reverb.width=0.9",
                                             "-o",
                                             "synth.reverb.level=0.7",
                                             "-F",
                                             scratch / "tune.raw",
                                             VESPERLOCK_SOUND_FONT,
                                             scratch / "tune.mid"});
    if (!result.Succeeded) {
        throw BakeError(source.Path, "fluidsynth failed: " + result.Output);
    }
    return Waveform::Load(scratch / "tune.raw", 2);
}

} // namespace

Waveform RenderTune(const Source& source) {
    return Perform(source, CompileToMidi(source));
}

Waveform RenderLoopingTune(const Source& source) {
    const std::string midi = CompileToMidi(source);
    // Measured before the performance, so a tune unfit for looping fails without being rendered.
    const auto seconds = WholeBarsSeconds(midi);
    if (!seconds) {
        throw BakeError(source.Path, "a loop keeps one tempo and one metre");
    }
    Waveform waveform = Perform(source, midi);
    // The length comes from the notes because the audio runs on while reverberation dies away: 8
    // bars of 4/4 at 120 quarters a minute are 16 seconds.
    waveform.WrapIntoLoop(FramesIn(*seconds));
    return waveform;
}

// A replaced or touched sound font changes this text and so the keys built on it. A font that is
// not installed throws.
std::string TuneRendererIdentity() {
    return FileIdentity(VESPERLOCK_SOUND_FONT);
}

} // namespace Vesperlock::Baker
