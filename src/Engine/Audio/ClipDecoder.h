#pragma once

#include <cstdint>
#include <memory>
#include <span>

struct stb_vorbis;

namespace Vesperlock::Engine {

class AudioClip;

/// Turns a clip into samples, a piece at a time.
class ClipDecoder {
public:
    /// Raises an error when the clip's file is not Ogg Vorbis.
    explicit ClipDecoder(const AudioClip& clip);

    /// One or two.
    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    float Length() const;

    /// Fills `samples`, channels interleaved, and returns how many it wrote: fewer only at the end of the clip.
    size_t Read(std::span<int16_t> samples);
    void Rewind();

private:
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> _stream;
    int _channels = 0;
    int _sampleRate = 0;
};

} // namespace Vesperlock::Engine
