/*
 * Books the result of an attempt. A success raises the active location's progress and level and
 * then draws the hints mode and anomaly for the new level; a failure credits the silent grants and
 * deletes the rest of the pending drop.
 */
#include "General/Systems/Locations/LocationStateSystem.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Saturate.h"
#include "General/Data/Collections/AnomaliesCollection.h"
#include "General/Data/Collections/DropCollection.h"
#include "General/Data/Collections/HintsModesCollection.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Extensions/ArrayExtensions.h"
#include "General/Signals/Locations/LocationSignals.h"
#include "General/Signals/SignalsManager.h"

namespace Vesperlock::inline General::inline Systems::inline Locations {
namespace {

void Advance(LocationData& location) {
    // Added in 64 bits, because 1 more than the largest int would overflow.
    location.SetProgress(Engine::Saturate(int64_t{location.Progress()} + 1));
    // The previous values have to be stored before UpdateLevel, or the old level would be lost.
    location.SetPreviousLevel(location.Level());
    location.SetPreviousLevelProgress(location.LevelProgress());
    location.UpdateLevel();
}

/// Picks by weight among the listed records that the level allows. Always takes one value from the generator.
template <class Record, class Registry>
const Record* Draw(const Registry& registry, std::vector<Record*>& candidates, const std::vector<int>& listedIds,
                   int level) {
    registry.GetElements(
        candidates, [&](const Record* record) { return ArrayExtensions::Contains(listedIds, record->Id()); },
        [&](const Record* record) { return record->MinimalLocationLevel() <= level; });
    float total = 0;
    for (const Record* candidate : candidates) {
        total += candidate->Chance();
    }
    // With chances 1 and 3 the total is 4. A roll of 2.5 leaves 1.5 after the first candidate and
    // -1.5 after the second, which is picked. Chances are thus relative weights and need not add
    // up to 1.
    float rest = Engine::Random::Shared().Range(0.0f, total);
    for (const Record* candidate : candidates) {
        rest -= candidate->Chance();
        if (rest <= 0) {
            return candidate;
        }
    }
    // Without candidates the loops do nothing, and the caller leaves the location's present mode
    // or anomaly in place.
    return nullptr;
}

} // namespace

void LocationStateSystem::OnEnable() {
    SignalsManager::Instance().AddListener<LocationSuccessSignal, &LocationStateSystem::OnLocationSuccess>(this);
    SignalsManager::Instance().AddListener<LocationFailedSignal, &LocationStateSystem::OnLocationFailed>(this);
}

void LocationStateSystem::OnDisable() {
    SignalsManager::Instance().RemoveListener<LocationSuccessSignal, &LocationStateSystem::OnLocationSuccess>(this);
    SignalsManager::Instance().RemoveListener<LocationFailedSignal, &LocationStateSystem::OnLocationFailed>(this);
}

void LocationStateSystem::OnLocationSuccess() {
    LocationData& location = LocationsCollection::Instance().RequireActiveLocation();
    Advance(location);

    // Seeding by id and progress makes the draws repeatable: location 7 at progress 12 uses seed
    // 19 each time. It must follow Advance, which changes the progress. The order of the two draws
    // counts as well, since they take successive values from the same generator.
    Engine::Random::Shared().Seed(int64_t{location.Id()} + location.Progress());
    if (const auto* mode = Draw(HintsModesCollection::Instance(), _hintsModes, location.Hints(), location.Level())) {
        location.SetHintsMode(mode->Id());
    }
    if (const auto* anomaly =
            Draw(AnomaliesCollection::Instance(), _anomalies, location.Anomalies(), location.Level())) {
        location.SetAnomaly(anomaly->Id());
    }
}

void LocationStateSystem::OnLocationFailed() {
    // Silent grants were paid for or claimed; they are not at stake in an attempt.
    DropCollection::Instance().CreditSilent();
    // Has to come second, since deleting first would take the silent grants along with the rest.
    DropCollection::Instance().DeleteAll();
}

} // namespace Vesperlock::inline General::inline Systems::inline Locations
