#pragma once

#include "General/Systems/System.h"

namespace Vesperlock::inline General::inline Systems::inline Locations {

/// Books the result of an attempt: a win advances the location, a failure costs the pending drop.
class LocationStateSystem final : public System {
public:
    /// Early, so that the result is booked before any dialog shows it.
    Engine::WakeBand Band() const override { return Engine::WakeBand::Second; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLocationSuccess();
    void OnLocationFailed();
};

} // namespace Vesperlock::inline General::inline Systems::inline Locations
