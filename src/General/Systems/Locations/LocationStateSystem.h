#pragma once

#include "General/Systems/System.h"

#include <vector>

namespace Vesperlock::inline General::inline Data {
class AnomalyData;
class HintsModeData;
} // namespace Vesperlock::inline General::inline Data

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

    /// The candidates of a win's two draws, refilled by every win.
    std::vector<HintsModeData*> _hintsModes;
    std::vector<AnomalyData*> _anomalies;
};

} // namespace Vesperlock::inline General::inline Systems::inline Locations
