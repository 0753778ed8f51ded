/*
 * Compares the current misses with the configured count on each late update outside a pause, and
 * takes the penalty off the active location's timer once it is reached.
 */
#include "HiddenObjects/Systems/HiddenObjectsPenaltySystem.h"

#include "General/Data/Collections/LocationsCollection.h"
#include "General/Data/GameSessionData.h"
#include "HiddenObjects/Data/HiddenObjectsConfig.h"
#include "HiddenObjects/Data/HiddenObjectsMissesCollection.h"

#include <algorithm>

namespace Vesperlock::HiddenObjects::inline Systems {

void HiddenObjectsPenaltySystem::OnLateUpdate() {
    if (GameSessionData::Current().Paused()) {
        return;
    }
    auto& misses = HiddenObjectsMissesCollection::Instance();
    misses.GetMisses(_misses);
    const auto& config = HiddenObjectsConfig::Current();
    if (static_cast<int>(_misses.size()) >= config.PenaltyMissesCount()) {
        // Removed as they are charged, or the same misses would cost time again on the next frame.
        misses.DeleteLive();
        LocationData& location = LocationsCollection::Instance().RequireActiveLocation();
        // Stops at 0: with 3 s left, a penalty of 5 s leaves 0 and not -2.
        location.SetTimer(std::max(0.0f, location.Timer() - config.PenaltyTime()));
    }
    _misses.clear();
}

} // namespace Vesperlock::HiddenObjects::inline Systems
