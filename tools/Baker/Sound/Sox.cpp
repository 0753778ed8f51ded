/*
 * Passes waveforms through the sox program by way of files in a scratch folder. Each public
 * function has RunSox do the work and reads the result back before the folder is removed on
 * return.
 */
#include "Baker/Sound/Sox.h"

#include "Baker/Pipeline/BakeError.h"
#include "Baker/Pipeline/Files.h"
#include "Baker/Pipeline/Process.h"

namespace Vesperlock::Baker {

namespace {

using Arguments = std::vector<std::string>;

// Raw samples carry no header, so format, rate and channel count must stand in front of the path,
// for input and output alike.
Arguments RawFile(const std::filesystem::path& path, std::size_t channels) {
    return {"-t", "f32", "-r", std::to_string(SampleRate), "-c", std::to_string(channels), path.string()};
}

void RunSox(const Arguments& input, const Arguments& output, const SoxChain& chain) {
    // -R seeds the noise, so that a recipe always gives the same sound; -D leaves dither out.
    Arguments arguments{"sox", "-R", "-D"};
    // sox expects this order: global options, input, output, effects.
    for (const Arguments* group : {&input, &output, &chain.Words}) {
        arguments.insert(arguments.end(), group->begin(), group->end());
    }
    const ProcessResult result = RunProcess(std::move(arguments));
    // Clipping is only a warning and sox still succeeds, so its text has to be searched.
    if (!result.Succeeded || result.Output.find("clipped") != std::string::npos) {
        throw BakeError(chain.File, chain.Line, result.Output);
    }
}

} // namespace

Waveform Synthesise(const SoxChain& chain) {
    const ScratchFolder scratch;
    RunSox({"-r", std::to_string(SampleRate), "-c", "1", "-n"}, RawFile(scratch / "out", 1), chain);
    return Waveform::Load(scratch / "out", 1);
}

Waveform ApplyEffects(const Waveform& waveform, const SoxChain& chain) {
    const ScratchFolder scratch;
    waveform.Save(scratch / "in");
    RunSox(RawFile(scratch / "in", waveform.Channels), RawFile(scratch / "out", waveform.Channels), chain);
    return Waveform::Load(scratch / "out", waveform.Channels);
}

std::string EncodeOgg(const Waveform& waveform, const std::filesystem::path& sourceFile) {
    const ScratchFolder scratch;
    waveform.Save(scratch / "in");
    RunSox(RawFile(scratch / "in", waveform.Channels), {"-C", "5", (scratch / "out.ogg").string()},
           {.File = sourceFile, .Line = 1, .Words = {}});
    return ReadFile(scratch / "out.ogg");
}

} // namespace Vesperlock::Baker
