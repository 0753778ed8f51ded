#pragma once

#include "General/Systems/System.h"

namespace Vesperlock::inline General::inline Systems::inline Locations {

/// Counts a time-limited location down and reports the time-out. It is enabled while the clock runs.
class LocationTimerSystem final : public System {
private:
    void OnWake() override;
    void OnLateUpdate() override;

    void Start() { SetEnabled(true); }
    void Stop() { SetEnabled(false); }
};

} // namespace Vesperlock::inline General::inline Systems::inline Locations
