#pragma once

#include "General/Systems/System.h"

namespace Vesperlock::inline General::inline Data {
class EnergyItemData;
}

namespace Vesperlock::inline General::inline Systems::inline Energy {

/// Restores a point of energy for each whole period since the energy last changed, by the wall clock.
class RestoreEnergySystem final : public System {
public:
    static void Describe(Engine::Schema<RestoreEnergySystem>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnGameLoaded();

    int _energyItemId = 0;
    EnergyItemData* _energyItemData = nullptr;
};

} // namespace Vesperlock::inline General::inline Systems::inline Energy
