/*
 * Sends a `LocationReadySignal` through `SignalsManager` on the first frame, and keeps no state of
 * its own.
 */
#include "General/Presenters/Map/MapScenePresenter.h"

#include "General/Signals/Locations/LocationSignals.h"
#include "General/Signals/SignalsManager.h"

namespace Vesperlock::inline General::inline Presenters {

void MapScenePresenter::OnFirstFrame() {
    SignalsManager::Instance().Send(LocationReadySignal{});
}

} // namespace Vesperlock::inline General::inline Presenters
