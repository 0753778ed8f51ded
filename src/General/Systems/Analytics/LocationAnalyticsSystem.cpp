/*
 * Turns what happens in one location into analytics events named after it, such as NAME_win or
 * NAME_lose. The first frame and destruction report entering and exiting, while results and
 * boosters arrive as signals. Events go out on the bus and not straight to the service, so they
 * reach it only if the analytics system is listening.
 */
#include "General/Systems/Analytics/LocationAnalyticsSystem.h"

#include "Engine/Content/Schema.h"
#include "General/Data/BoosterData.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Extensions/StringExtensions.h"
#include "General/Signals/AnalyticsSignal.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/Locations/LocationSignals.h"
#include "General/Signals/SignalsManager.h"

namespace Vesperlock::inline General::inline Systems::inline Analytics {

void LocationAnalyticsSystem::Describe(Engine::Schema<LocationAnalyticsSystem>& schema) {
    schema.Id<LocationData>("locationDataId", &LocationAnalyticsSystem::_locationDataId);
    schema.Id<BoosterData>("timeBoosterId", &LocationAnalyticsSystem::_timeBoosterId).Optional();
    schema.Id<BoosterData>("bombBoosterId", &LocationAnalyticsSystem::_bombBoosterId).Optional();
    schema.Id<BoosterData>("compassBoosterId", &LocationAnalyticsSystem::_compassBoosterId).Optional();
    schema.Id<BoosterData>("lampBoosterId", &LocationAnalyticsSystem::_lampBoosterId).Optional();
    schema.Id<BoosterData>("lensBoosterId", &LocationAnalyticsSystem::_lensBoosterId).Optional();
}

// The two result signals are gated, so a win or a loss is reported only when the bus lets it
// through. Their handlers take no argument, which is why the signal type has to be named.
void LocationAnalyticsSystem::OnEnable() {
    auto& signals = SignalsManager::Instance();
    signals.AddListener<LocationSuccessSignal, &LocationAnalyticsSystem::OnLocationSuccess>(this);
    signals.AddListener<LocationFailedSignal, &LocationAnalyticsSystem::OnLocationFailed>(this);
    signals.AddListener<&LocationAnalyticsSystem::OnUseBooster>(this);
}

// Removal has to mirror the subscriptions above, pair by pair; a handler added there and left out
// here would keep listening while the system is disabled.
void LocationAnalyticsSystem::OnDisable() {
    auto& signals = SignalsManager::Instance();
    signals.RemoveListener<LocationSuccessSignal, &LocationAnalyticsSystem::OnLocationSuccess>(this);
    signals.RemoveListener<LocationFailedSignal, &LocationAnalyticsSystem::OnLocationFailed>(this);
    signals.RemoveListener<&LocationAnalyticsSystem::OnUseBooster>(this);
}

// Compares the used booster with each configured id and ignores one that matches none. Some event
// names differ from the field names: a signal carrying the lens booster's id sends
// booster_pointer_used, and the time booster's sends booster_clock_used. Booster events do not
// contain the location's name.
void LocationAnalyticsSystem::OnUseBooster(const UseBoosterSignal& signal) const {
    for (const auto& [boosterId, event] : {std::pair{_timeBoosterId, "booster_clock_used"},
                                           {_bombBoosterId, "booster_bomb_used"},
                                           {_compassBoosterId, "booster_compass_used"},
                                           {_lampBoosterId, "booster_lamp_used"},
                                           {_lensBoosterId, "booster_pointer_used"}}) {
        if (boosterId == signal.BoosterId) {
            SignalsManager::Instance().Send(AnalyticsSignal(event));
        }
    }
}

// The location is looked up at each report, so the configured id has to be one the collection
// knows, even during destruction.
void LocationAnalyticsSystem::Report(std::string_view what) const {
    const LocationData& location = LocationsCollection::Instance().GetLocationById(_locationDataId);
    SignalsManager::Instance().Send(
        AnalyticsSignal(fmt::format("{}_{}", StringExtensions::ToAnalyticsFormat(location.Name()), what)));
}

} // namespace Vesperlock::inline General::inline Systems::inline Analytics
