/*
 * Applies the effect of one configured booster while enabled: a use signal with its id lengthens
 * the timer of the active location. Signals for other boosters pass by untouched.
 */
#include "General/Systems/Boosters/ExtraTimeBoosterSystem.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/Error.h"
#include "General/Data/Collections/BoostersCollection.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Signals/SignalsManager.h"

namespace Vesperlock::inline General::inline Systems::inline Boosters {

void ExtraTimeBoosterSystem::Describe(Engine::Schema<ExtraTimeBoosterSystem>& schema) {
    schema.Id<ExtraTimeBoosterData>("boosterId", &ExtraTimeBoosterSystem::_boosterId);
}

void ExtraTimeBoosterSystem::OnEnable() {
    SignalsManager::Instance().AddListener<&ExtraTimeBoosterSystem::OnUseBooster>(this);
}

void ExtraTimeBoosterSystem::OnDisable() {
    SignalsManager::Instance().RemoveListener<&ExtraTimeBoosterSystem::OnUseBooster>(this);
}

void ExtraTimeBoosterSystem::OnUseBooster(const UseBoosterSignal& signal) {
    if (signal.BoosterId != _boosterId) {
        return;
    }
    // A dynamic_cast of null gives null, so an unknown id and a record of another booster type
    // both end in the error below.
    const auto* booster =
        dynamic_cast<ExtraTimeBoosterData*>(BoostersCollection::Instance().GetBoosterById(_boosterId));
    if (booster == nullptr) {
        throw Engine::Error("No ExtraTimeBoosterData has the id {}", _boosterId);
    }
    LocationData& location = LocationsCollection::Instance().RequireActiveLocation();
    // The extra time is added to the current timer rather than replacing it: a timer at 30 with an
    // extra time of 15 becomes 45.
    location.SetTimer(location.Timer() + booster->ExtraTime());
}

} // namespace Vesperlock::inline General::inline Systems::inline Boosters
