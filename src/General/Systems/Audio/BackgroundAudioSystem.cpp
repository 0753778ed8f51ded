/*
 * Sends a play signal for one sound record when the system is enabled, and a stop signal for the
 * same record when the location succeeds or fails or when the system is disabled. Nothing here
 * touches the audio itself: both directions go over the signal bus, tied together by the record id
 * alone.
 */
#include "General/Systems/Audio/BackgroundAudioSystem.h"

#include "Engine/Content/Schema.h"
#include "General/Data/Audio/AudioRecordData.h"
#include "General/Signals/Locations/LocationSignals.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/SoundSignals.h"

namespace Vesperlock::inline General::inline Systems::inline Audio {

void BackgroundAudioSystem::Describe(Engine::Schema<BackgroundAudioSystem>& schema) {
    schema.Id<AudioRecordData>("audioRecordId", &BackgroundAudioSystem::_audioRecordId);
}

void BackgroundAudioSystem::OnEnable() {
    SignalsManager::Instance().AddListener<LocationSuccessSignal, &BackgroundAudioSystem::StopMusic>(this);
    SignalsManager::Instance().AddListener<LocationFailedSignal, &BackgroundAudioSystem::StopMusic>(this);
    SignalsManager::Instance().Send(PlaySoundSignal{.AudioRecordId = _audioRecordId});
}

void BackgroundAudioSystem::OnDisable() {
    SignalsManager::Instance().RemoveListener<LocationSuccessSignal, &BackgroundAudioSystem::StopMusic>(this);
    SignalsManager::Instance().RemoveListener<LocationFailedSignal, &BackgroundAudioSystem::StopMusic>(this);
    // Sent whether or not a result has already stopped the record, so one enable can be followed
    // by two stop signals.
    StopMusic();
}

void BackgroundAudioSystem::StopMusic() const {
    SignalsManager::Instance().Send(StopSoundSignal{.AudioRecordId = _audioRecordId});
}

} // namespace Vesperlock::inline General::inline Systems::inline Audio
