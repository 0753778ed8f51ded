#pragma once

#include "General/Systems/System.h"

namespace Vesperlock::inline General::inline Systems::inline Boosters {

/// Returns a completed booster to idle after its cool-down, and every booster when the location changes.
class BoostersSystem final : public System {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnChangeLocation();
};

} // namespace Vesperlock::inline General::inline Systems::inline Boosters
