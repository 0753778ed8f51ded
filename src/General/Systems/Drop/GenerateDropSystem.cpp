/*
 * Hands out the location's guaranteed rewards, then sorts the droppable items by group and draws
 * from each group under its own rule: at most one quest item, a number of default items that grows
 * with the level, and at most one collection item. The draws rely on the drop chance and group
 * that UpdateItemsSystem sets on the items. Each grant also raises the item's drop count, which
 * later draws use for their order.
 */
#include "General/Systems/Drop/GenerateDropSystem.h"

#include "Engine/Core/Random.h"
#include "General/Data/Collections/DropCollection.h"
#include "General/Data/Collections/ItemsCollection.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Extensions/ListExtensions.h"

namespace Vesperlock::inline General::inline Systems::inline Drop {
namespace {

using ItemList = std::vector<ItemData*>;

/// How many default items may drop at level 0; each level adds one.
constexpr int BaseDefaultDrops = 2;

template <class Kind>
void CreateDrop(ItemData& item, int count, const std::string& reason) {
    DropCollection::Instance().Grant<Kind>(item.Id(), count, reason);
    // Counts grants, not pieces: a guaranteed reward of 5 pieces raises the count by 1.
    item.SetDropsCount(item.DropsCount() + 1);
}

/// Sorts the items that may drop here into their groups' lists.
void Group(const LocationData& location, ItemList& quest, ItemList& standard, ItemList& collection) {
    quest.clear();
    standard.clear();
    collection.clear();
    for (const int id : location.DropItems()) {
        ItemData& item = ItemsCollection::Instance().Require(id);
        switch (item.DropGroup()) {
        case ItemDropGroup::Quest:
            quest.push_back(&item);
            break;
        case ItemDropGroup::Default:
            standard.push_back(&item);
            break;
        case ItemDropGroup::Collection:
            collection.push_back(&item);
            break;
        case ItemDropGroup::NoDrop:
            break;
        }
    }
}

bool Roll(ItemData& item, const std::string& reason) {
    // A chance of 1 always succeeds, since the roll does not exceed 1.
    const bool drops = Engine::Random::Shared().Range(0.0f, 1.0f) <= item.DropChance();
    if (drops) {
        CreateDrop<DropData>(item, 1, reason);
    }
    return drops;
}

// Each item gets at most one roll. A failed one is erased before the next pick, so the loop ends
// even when nothing drops, and the list is used up on the way.
void DrawOneInRandomOrder(ItemList& items, const std::string& reason) {
    while (!items.empty()) {
        const auto picked = items.begin() + Engine::Random::Shared().Range(0, static_cast<int>(items.size()));
        if (Roll(**picked, reason)) {
            return;
        }
        items.erase(picked);
    }
}

// The limit counts successes, not rolls, so items that fail cost nothing. It must be at least 1,
// because it is tested only after a success.
void DrawLeastDroppedFirst(ItemList& items, int limit, const std::string& reason) {
    ListExtensions::Sort(items, [](const ItemData* a, const ItemData* b) { return a->DropsCount() < b->DropsCount(); });
    for (ItemData* item : items) {
        if (Roll(*item, reason) && --limit < 1) {
            return;
        }
    }
}

} // namespace

void GenerateDropSystem::GenerateDrop() {
    const LocationData& location = LocationsCollection::Instance().RequireActiveLocation();
    // Done before the draws, so an item granted here already has its higher count when the lists
    // below are sorted.
    for (const RewardData* reward : location.Reward()) {
        CreateDrop<GuaranteeDropData>(ItemsCollection::Instance().Require(reward->ItemId()), reward->Count(),
                                      "Guaranteed reward for location exploring: " + location.Name());
    }
    const std::string reason = "Dropped from location: " + location.Name();
    Group(location, _questItemsList, _defaultItemsList, _collectionItemsList);
    DrawOneInRandomOrder(_questItemsList, reason);
    // At level 3 this allows up to 2 + 3 = 5 default items.
    DrawLeastDroppedFirst(_defaultItemsList, BaseDefaultDrops + location.Level(), reason);
    DrawLeastDroppedFirst(_collectionItemsList, 1, reason);
}

} // namespace Vesperlock::inline General::inline Systems::inline Drop
