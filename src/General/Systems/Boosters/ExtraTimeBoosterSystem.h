#pragma once

#include "General/Signals/GameSignals.h"
#include "General/Systems/System.h"

namespace Vesperlock::inline General::inline Systems::inline Boosters {

/// The effect of the extra-time booster, in any location. Whoever sends the signal has paid.
class ExtraTimeBoosterSystem final : public System {
public:
    static void Describe(Engine::Schema<ExtraTimeBoosterSystem>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUseBooster(const UseBoosterSignal& signal);

    int _boosterId = 0;
};

} // namespace Vesperlock::inline General::inline Systems::inline Boosters
