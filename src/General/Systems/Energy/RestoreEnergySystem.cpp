/*
 * Checks each frame how long ago the energy last changed and adds the points that are due, up to
 * the maximum. The energy item is looked up once, when the game has loaded; until then the
 * per-frame check returns at once. EnergyChangeTime is not written here, so it has to move on with
 * the count, or the same periods would be credited again in the next frame.
 */
#include "General/Systems/Energy/RestoreEnergySystem.h"

#include "Engine/Content/Schema.h"
#include "General/Data/Collections/ItemsCollection.h"
#include "General/Data/Items/ItemKinds.h"
#include "General/Data/ProfileData.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/SignalsManager.h"

#include <cmath>

namespace Vesperlock::inline General::inline Systems::inline Energy {

void RestoreEnergySystem::Describe(Engine::Schema<RestoreEnergySystem>& schema) {
    schema.Id<EnergyItemData>("energyItemId", &RestoreEnergySystem::_energyItemId);
}

void RestoreEnergySystem::OnEnable() {
    SignalsManager::Instance().AddListener<GameLoadedSignal, &RestoreEnergySystem::OnGameLoaded>(this);
}

void RestoreEnergySystem::OnDisable() {
    SignalsManager::Instance().RemoveListener<GameLoadedSignal, &RestoreEnergySystem::OnGameLoaded>(this);
}

void RestoreEnergySystem::OnGameLoaded() {
    _energyItemData = dynamic_cast<EnergyItemData*>(ItemsCollection::Instance().GetItemById(_energyItemId));
}

void RestoreEnergySystem::OnLateUpdate() {
    // Leaving early also protects a count above the maximum, which the clamp below would otherwise
    // cut down.
    if (_energyItemData == nullptr || _energyItemData->Count() >= _energyItemData->MaxEnergy()) {
        return;
    }
    // A clock that was set back counts like one that went on.
    const auto elapsed =
        static_cast<int64_t>(std::abs(Engine::Time::UtcNow() - ProfileData::Current().EnergyChangeTime()));
    const int64_t periods = elapsed / _energyItemData->EnergyRestoreTime();
    if (periods > 0) {
        // With a count of 9, 4 periods and a maximum of 10, the sum of 13 is clamped to 10.
        const auto count = std::clamp<int64_t>(_energyItemData->Count() + periods, 0, _energyItemData->MaxEnergy());
        _energyItemData->SetCount(static_cast<int>(count), "Added Energy from Restore Energy System");
    }
}

} // namespace Vesperlock::inline General::inline Systems::inline Energy
