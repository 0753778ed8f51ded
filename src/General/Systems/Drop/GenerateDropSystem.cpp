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
    item.SetDropsCount(item.DropsCount() + 1);
}

ItemList ItemsOfGroup(const LocationData& location, ItemDropGroup group) {
    ItemList items;
    for (const int id : location.DropItems()) {
        if (ItemData& item = ItemsCollection::Instance().Require(id); item.DropGroup() == group) {
            items.push_back(&item);
        }
    }
    return items;
}

bool Roll(ItemData& item, const std::string& reason) {
    const bool drops = Engine::Random::Shared().Range(0.0f, 1.0f) <= item.DropChance();
    if (drops) {
        CreateDrop<DropData>(item, 1, reason);
    }
    return drops;
}

void DrawOneInRandomOrder(ItemList items, const std::string& reason) {
    while (!items.empty()) {
        const auto picked = items.begin() + Engine::Random::Shared().Range(0, static_cast<int>(items.size()));
        if (Roll(**picked, reason)) {
            return;
        }
        items.erase(picked);
    }
}

void DrawLeastDroppedFirst(ItemList items, int limit, const std::string& reason) {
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
    for (const RewardData* reward : location.Reward()) {
        CreateDrop<GuaranteeDropData>(ItemsCollection::Instance().Require(reward->ItemId()), reward->Count(),
                                      "Guaranteed reward for location exploring: " + location.Name());
    }
    const std::string reason = "Dropped from location: " + location.Name();
    DrawOneInRandomOrder(ItemsOfGroup(location, ItemDropGroup::Quest), reason);
    DrawLeastDroppedFirst(ItemsOfGroup(location, ItemDropGroup::Default), BaseDefaultDrops + location.Level(), reason);
    DrawLeastDroppedFirst(ItemsOfGroup(location, ItemDropGroup::Collection), 1, reason);
}

} // namespace Vesperlock::inline General::inline Systems::inline Drop
