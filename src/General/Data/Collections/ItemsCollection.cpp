/*
 * Keeps a dictionary by id beside the base registry, so id lookups avoid a scan, while name and
 * category queries test the records.
 */
#include "General/Data/Collections/ItemsCollection.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/TypeName.h"

namespace Vesperlock::inline General::inline Data::inline Collections {

ItemData* ItemsCollection::GetItemById(int id) const {
    const auto found = _itemsDictionary.find(id);
    return found != _itemsDictionary.end() ? found->second : nullptr;
}

ItemData* ItemsCollection::GetItemByName(std::string_view name) const {
    return FindFirst([name](const ItemData* item) { return item->Name() == name; });
}

void ItemsCollection::GetItemsByCategory(int categoryId, HashSet<ItemData*>& set) const {
    GetElements(set, [categoryId](const ItemData* item) { return item->Category() == categoryId; });
}

void ItemsCollection::Add(ItemData* element) {
    Collection::Add(element);
    // `emplace` never replaces an entry, so the first item keeps the id and the second raises an
    // error.
    if (!_itemsDictionary.emplace(element->Id(), element).second) {
        throw Engine::Error("Two items have the id {}", element->Id());
    }
}

// An id held by an item of another type ends here too, since the cast in `Require` then gives
// null.
void ItemsCollection::ThrowMissing(const std::type_info& kind, int id) {
    throw Engine::Error("No {} has the id {}", Engine::TypeName(kind), id);
}

} // namespace Vesperlock::inline General::inline Data::inline Collections
