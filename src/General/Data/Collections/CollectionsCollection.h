/*
 * Finds collection records by their own id or by an item's role in them: part, fixture or result.
 * The item queries scan with a filter, so they hold no index that must follow changes.
 */
#pragma once

#include "General/Data/Collection.h"
#include "General/Data/CollectionData.h"

namespace Vesperlock::inline General::inline Data::inline Collections {

class CollectionsCollection final : public Collection<CollectionsCollection, CollectionData> {
public:
    CollectionData* GetCollectionById(int id) const { return FindById(id); }

    template <class Container>
    void GetCollections(Container& set) const {
        GetElements(set);
    }

    // Fixtures do not count here: an item 7 listed only among the fixtures is missed, while
    // `GetCollectionsByItemId` finds it.
    template <class Container>
    void GetCollectionsByPartItemId(int itemId, Container& set) const {
        GetElements(set, [=](const CollectionData* collection) { return Names(collection->Parts(), itemId); });
    }

    /// Those that need the item as a part or as a fixture.
    template <class Container>
    void GetCollectionsByItemId(int itemId, Container& set) const {
        GetElements(set, [=](const CollectionData* collection) {
            return Names(collection->Parts(), itemId) || Names(collection->Fixtures(), itemId);
        });
    }

    template <class Container>
    void GetCollectionsByResultItemId(int itemId, Container& set) const {
        GetElements(set, [=](const CollectionData* collection) { return collection->ResultItemId() == itemId; });
    }

private:
    // Only the item id is compared, not the required amount. An empty list gives false.
    static bool Names(const ItemRequirementList& list, int itemId) {
        return std::ranges::find(list, itemId, &ItemRequirementData::ItemId) != list.end();
    }
};

} // namespace Vesperlock::inline General::inline Data::inline Collections
