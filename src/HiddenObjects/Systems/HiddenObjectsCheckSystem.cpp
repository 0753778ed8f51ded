/*
 * Watches every change of an object's state once the location is ready, and from the counts in the
 * collection decides on the found sound and on success. Each change leads to a fresh count, so no
 * running total has to be kept in step. The three member lists are only working space for one
 * count and are empty between calls.
 */
#include "HiddenObjects/Systems/HiddenObjectsCheckSystem.h"

#include "Engine/Content/Schema.h"
#include "General/Data/Audio/AudioRecordData.h"
#include "General/Signals/Locations/LocationSignals.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/SoundSignals.h"
#include "HiddenObjects/Data/HiddenObjectsCollection.h"
#include "HiddenObjects/Data/HiddenObjectsConfig.h"

namespace Vesperlock::HiddenObjects::inline Systems {
void HiddenObjectsCheckSystem::Describe(Engine::Schema<HiddenObjectsCheckSystem>& schema) {
    schema.Id<AudioRecordData>("objectFoundAudioRecordId", &HiddenObjectsCheckSystem::_objectFoundAudioRecordId);
}

void HiddenObjectsCheckSystem::OnEnable() {
    HiddenObjectData::OnAnyStateChanged().Add<&HiddenObjectsCheckSystem::OnAnyHiddenObjectStateChanged>(this);
    SignalsManager::Instance().AddListener<LocationReadySignal, &HiddenObjectsCheckSystem::OnLocationReady>(this);
}

void HiddenObjectsCheckSystem::OnDisable() {
    HiddenObjectData::OnAnyStateChanged().Remove<&HiddenObjectsCheckSystem::OnAnyHiddenObjectStateChanged>(this);
    SignalsManager::Instance().RemoveListener<LocationReadySignal, &HiddenObjectsCheckSystem::OnLocationReady>(this);
}

void HiddenObjectsCheckSystem::OnLocationReady() {
    _locationReady = true;
}

void HiddenObjectsCheckSystem::OnAnyHiddenObjectStateChanged(HiddenObjectData* data) {
    if (_locationReady) {
        Execute(data->State() == HiddenObjectState::Found);
    }
}

void HiddenObjectsCheckSystem::Execute(bool isObjectFound) {
    const auto& objects = HiddenObjectsCollection::Instance();
    objects.GetHiddenObjectsByState(HiddenObjectState::Search, _searchObjects);
    objects.GetHiddenObjectsByState(HiddenObjectState::Queued, _queuedObjects);
    objects.GetHiddenObjectsByState(HiddenObjectState::Found, _foundObjects);
    const auto found = static_cast<float>(_foundObjects.size());
    // Found objects still count as left, so success has to wait until they have moved on from that
    // state as well.
    const auto left = static_cast<float>(_searchObjects.size() + _queuedObjects.size()) + found;
    // Emptied before anything is sent, so that a listener which changes another object's state,
    // and so leads back here, does not meet half-used lists.
    _searchObjects.clear();
    _queuedObjects.clear();
    _foundObjects.clear();

    auto& signals = SignalsManager::Instance();
    if (isObjectFound) {
        // The share of found objects among those left raises the pitch: 1 found, 3 searched and 1
        // queued give 1 / 5, so a fifth of PickDeltaPitch above 1. With nothing searched or queued
        // the share is 1 and the whole of it is added.
        signals.Send(PlaySoundSignal{.AudioRecordId = _objectFoundAudioRecordId,
                                     .Pitch = found / left * HiddenObjectsConfig::Current().PickDeltaPitch() + 1,
                                     .OverridePitch = true});
    }
    if (left <= 0) {
        signals.Send(LocationSuccessSignal{});
    }
}

} // namespace Vesperlock::HiddenObjects::inline Systems
