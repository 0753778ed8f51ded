#pragma once

#include "General/Data/HashSet.h"
#include "General/Systems/System.h"

namespace Vesperlock::inline General::inline Data {
class ItemData;
}

namespace Vesperlock::inline General::inline Systems::inline Items {

/// Keeps each item's drop chance and drop group in step with the quests.
class UpdateItemsSystem final : public System {
private:
    void OnWake() override;
    void OnGameLoaded();
    void UpdateItems();

    HashSet<ItemData*> _items;
};

} // namespace Vesperlock::inline General::inline Systems::inline Items
