/*
 * Places four gates on the signal bus that share one flag: solved and time-out signals only read
 * it, while success and failure also set it.
 */
#include "General/Systems/Locations/AttemptResultGate.h"

#include "General/Signals/Locations/LocationSignals.h"
#include "General/Signals/SignalsManager.h"

namespace Vesperlock::inline General::inline Systems::inline Locations {

void AttemptResultGate::Install() {
    const auto isUnderWay = [this] { return !_isOver; };
    // The exchange returns the old value: the first result finds false and passes, the second
    // finds true and is held back.
    const auto isFirstResult = [this] { return !std::exchange(_isOver, true); };
    auto& signals = SignalsManager::Instance();
    signals.SetGate<LocationSolvedSignal>(this, isUnderWay);
    signals.SetGate<LocationTimeoutSignal>(this, isUnderWay);
    signals.SetGate<LocationSuccessSignal>(this, isFirstResult);
    signals.SetGate<LocationFailedSignal>(this, isFirstResult);
}

} // namespace Vesperlock::inline General::inline Systems::inline Locations
