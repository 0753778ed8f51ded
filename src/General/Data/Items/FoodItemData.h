#pragma once

#include "General/Data/Items/ItemKinds.h"

namespace Vesperlock::inline General::inline Data {

/// Eaten for energy, which arrives as a pending drop.
class FoodItemData final : public UsableItemData {
public:
    static void Describe(Engine::Schema<FoodItemData>& schema);

    void Use() override;

private:
    int _energyItemId = 0;
    int _energyAmount = 0;
};

} // namespace Vesperlock::inline General::inline Data
