#pragma once

#include "General/Data/Collection.h"
#include "General/Data/Items/ItemData.h"

#include <unordered_map>

namespace Vesperlock::inline General::inline Data::inline Collections {

/// The player's inventory: every item there is, held or not.
class ItemsCollection final : public Collection<ItemsCollection, ItemData> {
public:
    /// Null when no item has the id.
    ItemData* GetItemById(int id) const;
    /// By its name's term; null when no item has it.
    ItemData* GetItemByName(std::string_view name) const;
    void GetItems(HashSet<ItemData*>& set) const { GetElements(set); }
    void GetItemsByCategory(int categoryId, HashSet<ItemData*>& set) const;

    /// For an id that content names: raises an error unless it is that of a `TItem`.
    template <std::derived_from<ItemData> TItem = ItemData>
    TItem& Require(int id) const {
        auto* item = dynamic_cast<TItem*>(GetItemById(id));
        if (item == nullptr) {
            ThrowMissing(typeid(TItem), id);
        }
        return *item;
    }

    void Add(ItemData* element) override;

private:
    [[noreturn]] static void ThrowMissing(const std::type_info& kind, int id);

    std::unordered_map<int, ItemData*> _itemsDictionary{512};
};

} // namespace Vesperlock::inline General::inline Data::inline Collections
