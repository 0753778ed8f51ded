#pragma once

#include "General/MonoSingleton.h"
#include "General/Signals/SoundSignals.h"

#include <map>
#include <vector>

namespace Vesperlock::Engine {
class AudioSource;
}

namespace Vesperlock::inline General::inline Managers {

/// The only player of sound: one source for music and a fixed set for effects.
/// A sound that cannot be played, or that was started less than a tenth of a second ago, is dropped.
class AudioManager final : public MonoSingleton<AudioManager> {
public:
    static void Describe(Engine::Schema<AudioManager>& schema);

private:
    struct RecentSound {
        int AudioRecordId;
        float SecondsLeft;
    };

    void OnEnable() override;
    void OnLateUpdate() override;

    void OnGameLoaded();
    void OnProfileModified();
    void OnPlaySound(const PlaySoundSignal& signal);
    void OnStopSound(const StopSoundSignal& signal);
    Engine::AudioSource* FreeEffectSource() const;
    void StopLoop(int audioRecordId);

    Engine::Handle<Engine::AudioSource> _backgroundMusicSource;
    std::vector<Engine::Handle<Engine::AudioSource>> _effectSources;
    float _musicFadeDuration = 0;

    std::vector<RecentSound> _lastSounds;
    std::map<int, Engine::Handle<Engine::AudioSource>> _loopSources;
};

} // namespace Vesperlock::inline General::inline Managers
