/*
 * Eating one piece takes it from the count, grants the energy through the drop collection and then
 * announces the use.
 */
#include "General/Data/Items/FoodItemData.h"

#include "Engine/Content/Schema.h"
#include "General/Data/Collections/DropCollection.h"
#include "General/Signals/EconomySignals.h"
#include "General/Signals/SignalsManager.h"

namespace Vesperlock::inline General::inline Data {

void FoodItemData::Describe(Engine::Schema<FoodItemData>& schema) {
    schema.Base<UsableItemData>();
    schema.Id<EnergyItemData>("energyItemId", &FoodItemData::_energyItemId);
    schema.Field("energyAmount", &FoodItemData::_energyAmount).Required().AtLeast(1);
}

void FoodItemData::Use() {
    // ChangeCount doesn't stop at zero, so this check does; with none left, nothing is granted or
    // sent.
    if (Count() < 1) {
        return;
    }
    ChangeCount(-1, fmt::format("Consumed as food. Added {0} energy.", _energyAmount));
    DropCollection::Instance().Grant(_energyItemId, _energyAmount, "Gained from food: " + Name());
    SignalsManager::Instance().Send(FoodItemUsedSignal{});
}

} // namespace Vesperlock::inline General::inline Data
