/*
 * Shows a miss and keeps its record in the misses collection for as long as the effect lives. Play
 * places the effect and starts a routine that adds the record, waits out the configured life, then
 * gives back the record and the effect.
 */
#include "HiddenObjects/Presenters/HiddenObjectsMissEffectPresenter.h"

#include "Engine/Render/Particles/ParticleSystem.h"
#include "General/Data/Audio/AudioRecordData.h"
#include "General/Presenters/Requests.h"
#include "HiddenObjects/Data/HiddenObjectsConfig.h"
#include "HiddenObjects/Data/HiddenObjectsMissesCollection.h"

namespace Vesperlock::HiddenObjects::inline Presenters {

void HiddenObjectsMissEffectPresenter::Describe(Engine::Schema<HiddenObjectsMissEffectPresenter>& schema) {
    schema.Field("particleSystem", &HiddenObjectsMissEffectPresenter::_particleSystem);
    schema.Id<AudioRecordData>("missAudioRecordId", &HiddenObjectsMissEffectPresenter::_missAudioRecordId);
}

void HiddenObjectsMissEffectPresenter::Play(Vector3 position) {
    Transform().SetPosition(position);
    Show();
    StartRoutine(PlayInstructions());
}

Routine HiddenObjectsMissEffectPresenter::PlayInstructions() {
    const float lifeTime = HiddenObjectsConfig::Current().MissLifeTime();
    auto& misses = HiddenObjectsMissesCollection::Instance();
    // Held by the routine alone, so it must be released below or it would go on counting.
    HiddenObjectsMissData* miss = misses.Spawn();
    misses.Add(miss);
    PlaySound(_missAudioRecordId);
    _particleSystem->Play();
    // Counted on engine time, so a pause does not stretch a miss's life.
    co_await Seconds(lifeTime);
    _particleSystem->Stop();
    misses.Release(miss);
    // Last, since the cache may hand this effect out again for another tap.
    HiddenObjectsMissEffectsCache::Instance().Despawn(*this);
}

} // namespace Vesperlock::HiddenObjects::inline Presenters
