/*
 * Measures, scales, mixes and cuts sounds in place, as interleaved float samples. Callers count in
 * frames, which hold one sample per channel, and the methods multiply by `Channels` to reach an
 * index, which keeps the channels aligned. Nothing here clips, so a mix may go past full scale.
 */
#include "Baker/Sound/Waveform.h"

#include "Baker/Pipeline/Files.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Vesperlock::Baker {

namespace {

constexpr float InaudibleBelowPeakDecibels = -48;
constexpr double FadeOutSeconds = 0.015;

} // namespace

std::size_t FramesIn(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * SampleRate));
}

float FromDecibels(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

Waveform Waveform::Load(const std::filesystem::path& path, std::size_t channels) {
    const std::string bytes = ReadFile(path);
    // The integer division drops trailing bytes that do not fill a float: 10 bytes give 2 samples.
    Waveform waveform{.Channels = channels, .Samples = std::vector<float>(bytes.size() / sizeof(float))};
    std::copy_n(bytes.data(), waveform.Samples.size() * sizeof(float),
                reinterpret_cast<char*>(waveform.Samples.data()));
    return waveform;
}

void Waveform::Save(const std::filesystem::path& path) const {
    WriteFile(path, {reinterpret_cast<const char*>(Samples.data()), Samples.size() * sizeof(float)});
}

float Waveform::Peak() const {
    float peak = 0;
    for (const float sample : Samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

float Waveform::Rms() const {
    const double energy = std::inner_product(Samples.begin(), Samples.end(), Samples.begin(), 0.0);
    return Samples.empty() ? 0 : static_cast<float>(std::sqrt(energy / static_cast<double>(Samples.size())));
}

void Waveform::Amplify(float factor) {
    for (float& sample : Samples) {
        sample *= factor;
    }
}

void Waveform::Mix(const Waveform& other, std::size_t startFrame) {
    const std::size_t start = startFrame * Channels;
    // Mixing only ever lengthens the buffer, and the new part starts silent. In stereo, frame 3
    // starts at sample 6.
    Samples.resize(std::max(Samples.size(), start + other.Samples.size()));
    for (std::size_t index = 0; index < other.Samples.size(); ++index) {
        Samples[start + index] += other.Samples[index];
    }
}

void Waveform::WrapIntoLoop(std::size_t frames) {
    const std::size_t length = frames * Channels;
    // A tail longer than the loop wraps more than once: with a length of 4, sample 9 lands on 1.
    // The resize below pads a sound that was shorter with silence.
    for (std::size_t index = length; index < Samples.size(); ++index) {
        Samples[index % length] += Samples[index];
    }
    Samples.resize(length);
}

void Waveform::TrimTail() {
    const float threshold = Peak() * FromDecibels(InaudibleBelowPeakDecibels);
    // The comparison is strict, so a silent sound has no match and is cut to nothing.
    const auto last =
        std::find_if(Samples.rbegin(), Samples.rend(), [=](float sample) { return std::abs(sample) > threshold; });
    // Rounds up to keep the last audible frame whole: in stereo, a last audible sample at index 4
    // gives (5 + 1) / 2 = 3 frames.
    const std::size_t frames = (static_cast<std::size_t>(Samples.rend() - last) + Channels - 1) / Channels;
    Samples.resize(frames * Channels);

    // At most half of a short sound fades. The gain falls to exactly 0 on the last sample.
    const std::size_t fadeLength = std::min(FramesIn(FadeOutSeconds), frames / 2) * Channels;
    for (std::size_t fromEnd = 0; fromEnd < fadeLength; ++fromEnd) {
        Samples[Samples.size() - 1 - fromEnd] *= static_cast<float>(fromEnd) / static_cast<float>(fadeLength);
    }
}

} // namespace Vesperlock::Baker
