#pragma once

#include <filesystem>
#include <vector>

namespace Vesperlock::Baker {

constexpr int SampleRate = 44100;

std::size_t FramesIn(double seconds);
float FromDecibels(float decibels);

/// Interleaved samples, full scale at 1.
struct Waveform {
    /// Reads and writes bare 32-bit floats.
    static Waveform Load(const std::filesystem::path& path, std::size_t channels);
    void Save(const std::filesystem::path& path) const;

    float Peak() const;
    float Rms() const;

    void Amplify(float factor);
    void Mix(const Waveform& other, std::size_t startFrame);
    /// Cuts to the length and adds what rang on past it to the start, where a loop would play it.
    void WrapIntoLoop(std::size_t frames);
    /// Drops the inaudible end, and fades out what is left so that it stops without a click.
    void TrimTail();

    std::size_t Channels = 1;
    std::vector<float> Samples;
};

} // namespace Vesperlock::Baker
