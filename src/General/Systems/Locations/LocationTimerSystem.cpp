/*
 * Takes the frame time off the active location's timer in the late update, and sends
 * `LocationTimeoutSignal` when nothing is left. The listeners are added on wake and not tied to
 * enabling, because `LocationPlayingSignal` has to reach the system while it is disabled.
 */
#include "General/Systems/Locations/LocationTimerSystem.h"

#include "Engine/Core/Time.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Data/GameSessionData.h"
#include "General/Signals/Locations/LocationSignals.h"
#include "General/Signals/SignalsManager.h"

#include <algorithm>

namespace Vesperlock::inline General::inline Systems::inline Locations {

void LocationTimerSystem::OnWake() {
    auto& signals = SignalsManager::Instance();
    signals.AddListener<LocationPlayingSignal, &LocationTimerSystem::Start>(this);
    signals.AddListener<LocationSolvedSignal, &LocationTimerSystem::Stop>(this);
    signals.AddListener<LocationSuccessSignal, &LocationTimerSystem::Stop>(this);
    signals.AddListener<LocationFailedSignal, &LocationTimerSystem::Stop>(this);
}

void LocationTimerSystem::OnLateUpdate() {
    LocationData* location = LocationsCollection::Instance().ActiveLocation();
    const auto& session = GameSessionData::Current();
    if (location == nullptr || !location->TimeLimited() || session.Paused()) {
        return;
    }
    // Clamping makes the test for exactly zero below reliable: 0.01 left and a frame of 0.02 give
    // 0, not -0.01.
    location->SetTimer(std::max(0.0f, location->Timer() - Engine::Time::Delta()));
    // A locked session holds the time-out back; the timer stays at zero, so it is sent once the
    // lock ends.
    if (location->Timer() == 0 && !session.Locked()) {
        SignalsManager::Instance().Send(LocationTimeoutSignal{});
    }
}

} // namespace Vesperlock::inline General::inline Systems::inline Locations
