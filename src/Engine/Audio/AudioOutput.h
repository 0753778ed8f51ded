#pragma once

#include <memory>
#include <span>

namespace Vesperlock::Engine {

/// Where the sound of this run goes. Until it is opened the sources play on in silence, and nothing is decoded.
class AudioOutput {
public:
    static constexpr int LoopbackRate = 44100;

    static AudioOutput& Current();

    AudioOutput();
    ~AudioOutput();

    /// The machine's sound card; a run opens its output once. Returns whether there is one.
    bool OpenDevice();
    /// A device that plays only when `Mix` asks it to.
    bool OpenLoopback();
    bool IsOpen() const { return _device != nullptr; }

    /// The next samples of the loopback device, in mono.
    void Mix(std::span<float> samples);

private:
    struct Device;

    std::unique_ptr<Device> _device;
};

} // namespace Vesperlock::Engine
