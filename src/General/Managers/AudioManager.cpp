/*
 * Turns play and stop signals into calls on a fixed set of audio sources. Only the game-loaded
 * signal is heard at first; its handler subscribes to the rest and applies the profile's mute
 * settings. A play request passes the repeat filter, then goes to the music source or a free
 * effect source, and a looping effect is remembered by record id so that a stop signal can find
 * its source.
 */
#include "General/Managers/AudioManager.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Content/Schema.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "General/Data/Collections/AudioRecordsCollection.h"
#include "General/Data/Collections/ProfilesCollection.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/SignalsManager.h"

#include <algorithm>

namespace Vesperlock::inline General::inline Managers {
namespace {

constexpr float RepeatWindow = 0.1f;

void Play(Engine::AudioSource& source, const AudioRecordData& record, const PlaySoundSignal& signal) {
    const auto& variation = record.GetRandomClipVariation();
    const Vector2 pitches = variation.PitchRange();
    source.SetClip(variation.Clip());
    source.SetVolume(variation.Volume());
    source.SetPitch(signal.OverridePitch ? signal.Pitch : Engine::Random::Shared().Range(pitches.x, pitches.y));
    // Set on each start because sources are reused: one that last played a loop would otherwise
    // repeat the next clip.
    source.SetLoop(record.Loop());
    source.Play(signal.Delay);
}

} // namespace

void AudioManager::Describe(Engine::Schema<AudioManager>& schema) {
    schema.Field("backgroundMusicSource", &AudioManager::_backgroundMusicSource);
    schema.Field("effectSources", &AudioManager::_effectSources);
    schema.Field("musicFadeDuration", &AudioManager::_musicFadeDuration);
}

void AudioManager::OnEnable() {
    _lastSounds.reserve(64);
    SignalsManager::Instance().AddListener<GameLoadedSignal, &AudioManager::OnGameLoaded>(this);
}

void AudioManager::OnLateUpdate() {
    for (RecentSound& sound : _lastSounds) {
        // With frames of 0.04 s an entry goes 0.1, 0.06, 0.02, -0.02 and is removed in the third
        // update.
        sound.SecondsLeft -= Engine::Time::Delta();
    }
    std::erase_if(_lastSounds, [](const RecentSound& sound) { return sound.SecondsLeft <= 0; });
}

void AudioManager::OnGameLoaded() {
    auto& signals = SignalsManager::Instance();
    signals.AddListener<ProfileModifiedSignal, &AudioManager::OnProfileModified>(this);
    signals.AddListener<&AudioManager::OnPlaySound>(this);
    signals.AddListener<&AudioManager::OnStopSound>(this);
    // Applies the current settings at once instead of waiting for the first change.
    OnProfileModified();
}

void AudioManager::OnProfileModified() {
    const ProfileData& profile = ProfilesCollection::Instance().GetActiveProfile();
    _backgroundMusicSource->SetMute(!profile.PlayMusic());
    for (const auto& source : _effectSources) {
        source->SetMute(!profile.PlaySounds());
    }
}

void AudioManager::OnPlaySound(const PlaySoundSignal& signal) {
    const int id = signal.AudioRecordId;
    if (std::ranges::count(_lastSounds, id, &RecentSound::AudioRecordId) > 0) {
        return;
    }
    // Noted before the lookup, so an unknown id or a sound without a free source also counts. A
    // dropped repeat does not restart the window.
    _lastSounds.push_back({id, RepeatWindow});

    const AudioRecordData* record = AudioRecordsCollection::Instance().GetRecordById(id);
    if (record == nullptr) {
        return;
    }
    if (record->Background()) {
        Play(*_backgroundMusicSource, *record, signal);
        return;
    }
    // A second start of a loop replaces the first, so that one stop silences it.
    StopLoop(id);
    // Null when all sources are busy; the sound is then dropped and no loop is recorded.
    if (Engine::AudioSource* source = FreeEffectSource()) {
        Play(*source, *record, signal);
        if (record->Loop()) {
            _loopSources[id] = source;
        }
    }
}

void AudioManager::OnStopSound(const StopSoundSignal& signal) {
    const AudioRecordData* record = AudioRecordsCollection::Instance().GetRecordById(signal.AudioRecordId);
    if (record != nullptr && record->Background()) {
        _backgroundMusicSource->Stop();
    } else {
        // An unknown record ends up here too, which does nothing unless a loop is stored under the
        // id.
        StopLoop(signal.AudioRecordId);
    }
}

Engine::AudioSource* AudioManager::FreeEffectSource() const {
    const auto free = std::ranges::find_if(_effectSources, [](const auto& source) { return !source->IsPlaying(); });
    return free != _effectSources.end() ? free->Get() : nullptr;
}

void AudioManager::StopLoop(int audioRecordId) {
    // Extracting also removes the entry, so a later stop cannot silence whatever sound has since
    // taken that source.
    if (const auto loop = _loopSources.extract(audioRecordId)) {
        loop.mapped()->Stop();
    }
}

} // namespace Vesperlock::inline General::inline Managers
