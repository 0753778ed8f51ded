/*
 * Runs a source as a small state machine, from Stopped through Waiting to Sounding and back, on
 * frame time alone. Play sets the clock; OnLateUpdate moves it on and then feeds the voice, which
 * is made only if the output is open when the delay runs out. IsPlaying follows the clock, not the
 * voice.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioOutput.h"
#include "Engine/Audio/Voice.h"
#include "Engine/Content/Schema.h"
#include "Engine/Core/Application.h"

#include <algorithm>

namespace Vesperlock::Engine {
namespace {

// At pitch 0 a clip would never end, and its source never come free.
constexpr float MinPitch = 0.1f;
constexpr float MaxPitch = 4;

} // namespace

void AudioSource::Describe(Schema<AudioSource>& schema) {
    schema.Field("clip", &AudioSource::_clip).Optional();
    schema.Field("volume", &AudioSource::_volume).Range(0, 1);
    schema.Field("pitch", &AudioSource::_pitch).Range(MinPitch, MaxPitch);
    schema.Field("loop", &AudioSource::_loop);
    schema.Field("mute", &AudioSource::_mute);
}

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::SetClip(const AudioClip* clip) {
    // Comes before the change because KeepTime uses the clip without a null test unless the state
    // is Stopped.
    Stop();
    _clip = clip;
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float pitch) {
    _pitch = std::clamp(pitch, MinPitch, MaxPitch);
}

void AudioSource::Play(float delay) {
    Stop();
    if (_clip != nullptr && IsRunning()) {
        _remaining = _clip->Length();
        _delay = delay;
        _state = State::Waiting;
    }
}

void AudioSource::Stop() {
    _state = State::Stopped;
    _voice.reset();
}

void AudioSource::OnLateUpdate() {
    if (Application::Current().IsPaused()) {
        return;
    }
    KeepTime(Time::Delta());
    // The device lags a little behind the frames, so a voice rings out after the source has stopped playing.
    if (_voice && !_voice->Sustain({.Gain = _mute ? 0 : _volume, .Pitch = _pitch, .Loops = _loop})) {
        _voice.reset();
    }
}

void AudioSource::OnApplicationPause(bool paused) {
    // OnLateUpdate does not feed the voice during a pause, but the device would play on through
    // the buffers it holds. The next Sustain resumes it.
    if (paused && _voice) {
        _voice->Pause();
    }
}

void AudioSource::KeepTime(float seconds) {
    if (_state == State::Waiting) {
        _delay -= seconds;
        if (_delay <= 0) {
            _state = State::Sounding;
            _voice = AudioOutput::Current().IsOpen() ? std::make_unique<Voice>(*_clip) : nullptr;
        }
    } else if (_state == State::Sounding) {
        // Time is spent at the speed of playing: 3 seconds of clip at pitch 2 are over after 1.5.
        _remaining -= seconds * _pitch;
        if (_remaining <= 0 && _loop) {
            // Adding, not setting, keeps the overshoot: -0.1 left of a 3 second clip becomes 2.9.
            _remaining += _clip->Length();
        } else if (_remaining <= 0) {
            _state = State::Stopped;
        }
    }
}

} // namespace Vesperlock::Engine
