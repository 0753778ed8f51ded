#pragma once

#include "Engine/Audio/ClipDecoder.h"

#include <array>

namespace Vesperlock::Engine {

/// One clip sounding on the open output. It is decoded a little ahead of the device, so that a long piece of music
/// costs a frame no more than a click does.
class Voice {
public:
    struct Settings {
        float Gain = 1;
        float Pitch = 1;
        bool Loops = false;
    };

    explicit Voice(const AudioClip& clip);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    /// Starts the sound or keeps it going; to be called every frame. Returns false when all of it has been heard.
    bool Sustain(const Settings& settings);
    /// Until the next `Sustain`.
    void Pause();

private:
    /// Together they last about two seconds, which carries the music over the loading of a scene.
    static constexpr size_t BufferCount = 24;
    static constexpr size_t FramesPerBuffer = 4096;
    static constexpr int BuffersPerFrame = 4;

    void ReclaimPlayedBuffers();
    bool QueueBuffer(bool loops);

    ClipDecoder _decoder;
    unsigned _source = 0;
    /// A ring, of which `_queued` from `_first` on are with the device.
    std::array<unsigned, BufferCount> _buffers{};
    size_t _first = 0;
    size_t _queued = 0;
};

} // namespace Vesperlock::Engine
