#pragma once

#include "Engine/Core/Component.h"

#include <memory>

namespace Vesperlock::Engine {

class AudioClip;
class Voice;

/// Plays one clip at a time. It keeps time by the frames, so the game sees the same with or without a sound card.
class AudioSource final : public Component {
public:
    static void Describe(Schema<AudioSource>& schema);

    AudioSource();
    ~AudioSource() override;

    const AudioClip* Clip() const { return _clip; }
    /// Stops what was playing.
    void SetClip(const AudioClip* clip);
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    /// The speed of playing: 2 is an octave higher and half as long.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    /// A muted source plays on unheard.
    bool Mute() const { return _mute; }
    void SetMute(bool mute) { _mute = mute; }

    /// From the start, after `delay` seconds. Does nothing without a clip, or while the source is switched off.
    void Play(float delay = 0);
    void Stop();
    /// From `Play` on, through the delay, to the end of the clip.
    bool IsPlaying() const { return _state != State::Stopped; }

private:
    enum class State { Stopped, Waiting, Sounding };

    void OnLateUpdate() override;
    void OnDisable() override { Stop(); }
    void OnApplicationPause(bool paused) override;

    void KeepTime(float seconds);

    const AudioClip* _clip = nullptr;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _mute = false;

    State _state = State::Stopped;
    float _delay = 0;
    /// Seconds of the clip, at pitch 1.
    float _remaining = 0;
    std::unique_ptr<Voice> _voice;
};

} // namespace Vesperlock::Engine
