/*
 * Recomputes the drop chance and drop group of the items once the game has loaded and again after
 * each quest state change. The rule depends on the item's exact type, and for quest items and
 * collection parts also on the state of the linked quest. GenerateDropSystem reads the results
 * when it draws.
 */
#include "General/Systems/Items/UpdateItemsSystem.h"

#include "General/Data/Collections/CollectionsCollection.h"
#include "General/Data/Collections/ItemsCollection.h"
#include "General/Data/Collections/QuestsCollection.h"
#include "General/Data/Items/ItemKinds.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/SignalsManager.h"

namespace Vesperlock::inline General::inline Systems::inline Items {
namespace {

/// The chance of a part whose collection was combined before.
constexpr float SparePartChance = 0.1f;

void SetDrop(ItemData& item, float chance, ItemDropGroup group) {
    item.SetDropChance(chance);
    item.SetDropGroup(group);
}

// There is no middle way: the item drops with certainty while the quest is accepted, and in any
// other state it leaves the draw altogether.
void DropWhileAccepted(ItemData& item, const QuestData& quest, ItemDropGroup group) {
    if (quest.State() == QuestState::Accepted) {
        SetDrop(item, 1, group);
    } else {
        SetDrop(item, 0, ItemDropGroup::NoDrop);
    }
}

void UpdateQuestItem(QuestItemData& item) {
    // If the quest is not found, the item keeps the chance and group it had.
    if (const QuestData* quest = QuestsCollection::Instance().GetQuestById(item.Quest())) {
        DropWhileAccepted(item, *quest, ItemDropGroup::Quest);
    }
}

void UpdatePart(CollectionItemData& item) {
    const QuestData* quest = QuestsCollection::Instance().GetQuestById(item.Quest());
    const CollectionData* collection = CollectionsCollection::Instance().GetCollectionById(item.Collection());
    if (quest == nullptr || collection == nullptr) {
        return;
    }
    // After the first combination the quest no longer matters: the part keeps a chance of 0.1 even
    // when the quest is closed. Before that, it follows the quest.
    if (collection->CollectedTimes() >= 1) {
        SetDrop(item, SparePartChance, ItemDropGroup::Collection);
    } else {
        DropWhileAccepted(item, *quest, ItemDropGroup::Collection);
    }
}

// By exact type: the result of a collection derives from the part, yet never drops.
void Update(ItemData& item) {
    // Because the types match exactly, the static_casts in the branches below are valid without a
    // further check.
    if (typeid(item) == typeid(FixtureItemData)) {
        SetDrop(item, 1, ItemDropGroup::Default);
    } else if (typeid(item) == typeid(CollectionItemData)) {
        UpdatePart(static_cast<CollectionItemData&>(item));
    } else if (typeid(item) == typeid(QuestItemData)) {
        UpdateQuestItem(static_cast<QuestItemData&>(item));
    } else {
        SetDrop(item, 0, ItemDropGroup::NoDrop);
    }
}

} // namespace

void UpdateItemsSystem::OnWake() {
    SignalsManager::Instance().AddListener<GameLoadedSignal, &UpdateItemsSystem::OnGameLoaded>(this);
}

void UpdateItemsSystem::OnGameLoaded() {
    UpdateItems();
    // Added after the first pass, so quest changes signalled before the load do not trigger a
    // recalculation.
    SignalsManager::Instance().AddListener<QuestStateChangedSignal, &UpdateItemsSystem::UpdateItems>(this);
}

void UpdateItemsSystem::UpdateItems() {
    // The whole set is gone through on each change. Its order does not matter, as no item's result
    // depends on another item.
    ItemsCollection::Instance().GetItems(_items);
    for (ItemData* item : _items) {
        Update(*item);
    }
}

} // namespace Vesperlock::inline General::inline Systems::inline Items
