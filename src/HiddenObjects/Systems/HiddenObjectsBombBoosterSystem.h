#pragma once

#include "General/Systems/System.h"

namespace Vesperlock::inline General::inline Signals {
struct UseBoosterSignal;
}

namespace Vesperlock::HiddenObjects::inline Systems {

/// Strikes the first three listed objects one after another with lightning and picks them up.
class HiddenObjectsBombBoosterSystem final : public System {
public:
    static void Describe(Engine::Schema<HiddenObjectsBombBoosterSystem>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUseBooster(const UseBoosterSignal& signal);
    Routine UseInstructions();

    int _boosterId = 0;
};

} // namespace Vesperlock::HiddenObjects::inline Systems
