/*
 * Opens an OpenAL device, either the sound card or a loopback device that renders into memory, and
 * makes its context current for the calls of the voices. Both go through Device::Start, and the
 * Device then owns the handle and the context.
 */
#include "Engine/Audio/AudioOutput.h"

#include "Engine/Core/RunState.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>

namespace Vesperlock::Engine {

struct AudioOutput::Device {
    /// Null when the device did not open or cannot play.
    static std::unique_ptr<Device> Start(ALCdevice* handle, const ALCint* attributes) {
        if (handle == nullptr) {
            return nullptr;
        }
        // The handle is owned from here on, so if the context cannot be made or set current, the
        // destructor closes the device.
        auto device = std::make_unique<Device>();
        device->Handle = handle;
        device->Context = alcCreateContext(handle, attributes);
        return device->Context != nullptr && alcMakeContextCurrent(device->Context) ? std::move(device) : nullptr;
    }

    ~Device() {
        // A context must not be current when it is destroyed, and it has to be gone before its
        // device is closed.
        if (Context != nullptr) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(Context);
        }
        alcCloseDevice(Handle);
    }

    ALCdevice* Handle = nullptr;
    ALCcontext* Context = nullptr;
};

AudioOutput::AudioOutput() = default;
AudioOutput::~AudioOutput() = default;

AudioOutput& AudioOutput::Current() {
    return RunState<AudioOutput>();
}

bool AudioOutput::OpenDevice() {
    // Nothing is placed in space, so the filter for headphones would only colour the sound.
    constexpr std::array Attributes{ALC_HRTF_SOFT, ALC_FALSE, 0};
    _device = Device::Start(alcOpenDevice(nullptr), Attributes.data());
    return IsOpen();
}

bool AudioOutput::OpenLoopback() {
    constexpr std::array Attributes{
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, LoopbackRate, 0};
    _device = Device::Start(alcLoopbackOpenDeviceSOFT(nullptr), Attributes.data());
    return IsOpen();
}

// Needs a successful OpenLoopback first. OpenAL counts in frames here, which in mono equals the
// number of floats.
void AudioOutput::Mix(std::span<float> samples) {
    alcRenderSamplesSOFT(_device->Handle, samples.data(), static_cast<ALCsizei>(samples.size()));
}

} // namespace Vesperlock::Engine
