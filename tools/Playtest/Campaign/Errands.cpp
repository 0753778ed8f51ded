/*
 * Chooses the campaign's next errand from the current state of the game. Quests with news come
 * first; after them, the unmet requirements of accepted quests are traced back through items,
 * buildings, collections and locations to a step that can be taken now. The planner's methods call
 * one another for this, and its sets of seen items and buildings keep that recursion from going
 * round in circles. No plan is kept between calls: each errand is worked out afresh, so a chain of
 * needs is met one step at a time.
 */
#include "Playtest/Campaign/Errands.h"

#include "General/Data/BuildingData.h"
#include "General/Data/CollectionData.h"
#include "General/Data/Collections/BuildingsCollection.h"
#include "General/Data/Collections/CollectionsCollection.h"
#include "General/Data/Collections/ItemsCollection.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Data/Collections/MonstersCollection.h"
#include "General/Data/Collections/ProductsCollection.h"
#include "General/Data/Collections/QuestsCollection.h"
#include "General/Data/Items/FoodItemData.h"
#include "General/Data/Items/ItemKinds.h"
#include "General/Data/LocationData.h"
#include "General/Data/MonsterData.h"
#include "General/Data/ProductData.h"
#include "General/Data/QuestData.h"
#include "General/Data/Requirements/BuildingStateRequirementData.h"
#include "General/Data/Requirements/LevelRequirementData.h"
#include "General/Data/Reward/RewardData.h"
#include "Playtest/Records.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace Vesperlock::Playtest {
namespace {

/// Works out, from what the player holds now, the first step toward meeting a requirement. Each item and building
/// is looked into once, so a loop among sources ends.
class Planner {
public:
    std::optional<Errand> Toward(const RequirementData& requirement, const std::string& purpose);

private:
    std::optional<Errand> TowardItem(const ItemData& item, const std::string& purpose);
    std::optional<Errand> TowardRepair(const BuildingData& building, const std::string& purpose);
    std::optional<Errand> TowardCombine(const CollectionData& collection, const std::string& purpose);
    std::optional<Errand> TowardPlay(const LocationData& location, const std::string& purpose);
    std::optional<Errand> FirstOf(const RequirementList& requirements, const std::string& purpose);

    // These last as long as the planner, and NextErrand makes a new one for each quest, so what
    // was looked into for one quest can be looked into again for the next.
    std::set<int> _seenItems;
    std::set<int> _seenBuildings;
};

/// The monster that is fought at a location, if it is a fight.
const MonsterData* FoughtAt(const LocationData& location) {
    for (const MonsterData* monster : AllRecords<MonsterData>(MonstersCollection::Instance())) {
        if (monster->LocationId() == location.Id()) {
            return monster;
        }
    }
    return nullptr;
}

// A location with a building is open once that building is in its normal state, whatever monsters
// there are. With building id 0 it is open only as a fight whose monster is alive, and one with
// neither is never open.
bool IsOpen(const LocationData& location) {
    if (location.BuildingId() != 0) {
        return BuildingsCollection::Instance().Require(location.BuildingId()).State() == BuildingState::Normal;
    }
    const MonsterData* monster = FoughtAt(location);
    return monster != nullptr && monster->IsAlive();
}

// Only the first unmet requirement is pursued. The others get their turn in later plans, once this
// one is satisfied.
std::optional<Errand> Planner::FirstOf(const RequirementList& requirements, const std::string& purpose) {
    for (const RequirementData* requirement : requirements) {
        if (!requirement->IsSatisfied()) {
            return Toward(*requirement, purpose);
        }
    }
    return std::nullopt;
}

std::optional<Errand> Planner::Toward(const RequirementData& requirement, const std::string& purpose) {
    if (const auto* item = dynamic_cast<const ItemRequirementData*>(&requirement)) {
        if (dynamic_cast<const EnergyItemData*>(&item->Item())) {
            // Food is eaten before any waiting is done, which matches AnswerEntry: it waits for
            // energy only when HeldFood finds nothing.
            if (const ItemData* food = HeldFood()) {
                return Errand{.What = Errand::Kind::Eat, .Id = food->Id(), .Purpose = purpose};
            }
            // Here Id carries an amount, not the id of a record: a need of 30 energy gives Id 30,
            // which Campaign::Start passes on to AwaitEnergy.
            return Errand{.What = Errand::Kind::AwaitEnergy, .Id = item->Count(), .Purpose = purpose};
        }
        // The purpose grows from the inside out: an item "Key" wanted for "Q" gives "Key for Q",
        // and a requirement of the location that drops it is then wanted for "a visit to Cave for
        // Key for Q".
        return TowardItem(item->Item(), fmt::format("{} for {}", item->Item().AssetName(), purpose));
    }
    if (const auto* building = dynamic_cast<const BuildingStateRequirementData*>(&requirement)) {
        return TowardRepair(BuildingsCollection::Instance().Require(building->BuildingId()), purpose);
    }
    if (dynamic_cast<const LevelRequirementData*>(&requirement)) {
        // A level is reached by way of experience, so the need becomes one for the first
        // experience item in the collection.
        for (const ItemData* item : AllRecords<ItemData>(ItemsCollection::Instance())) {
            if (dynamic_cast<const ExperienceItemData*>(item)) {
                return TowardItem(*item, "a level for " + purpose);
            }
        }
    }
    // A quest that waits for another quest, which is followed for itself.
    return std::nullopt;
}

std::optional<Errand> Planner::TowardItem(const ItemData& item, const std::string& purpose) {
    // The insert fails for an item already looked into. If A is combined from B and B is bought
    // with A, the second look at A ends here.
    if (!_seenItems.insert(item.Id()).second) {
        return std::nullopt;
    }
    // Sources are tried in a fixed order: drops, combining, the store, then rewards of locations.
    // The first that fits decides, and what its own search returns is passed on even when that is
    // empty.
    const auto locations = AllRecords<LocationData>(LocationsCollection::Instance());
    if (item.DropChance() > 0) {
        for (const LocationData* location : locations) {
            if (std::ranges::find(item.DropLocations(), location->Id()) == item.DropLocations().end()) {
                continue;
            }
            if (IsOpen(*location)) {
                return TowardPlay(*location, purpose);
            }
            // A closed location with a monster is waited for, ahead of any later location. One
            // without a monster is passed over.
            if (const MonsterData* beaten = FoughtAt(*location)) {
                return Errand{.What = Errand::Kind::AwaitMonster, .Id = beaten->Id(), .Purpose = purpose};
            }
        }
    }
    for (const CollectionData* collection : AllRecords<CollectionData>(CollectionsCollection::Instance())) {
        if (collection->ResultItemId() == item.Id()) {
            return TowardCombine(*collection, purpose);
        }
    }
    for (const ProductData* product : AllRecords<ProductData>(ProductsCollection::Instance())) {
        if (product->Reward()->ItemId() == item.Id()) {
            if (product->Requirement()->IsSatisfied()) {
                return Errand{.What = Errand::Kind::Buy, .Id = product->Id(), .Purpose = purpose};
            }
            // The product's own requirement becomes the next need, so whatever has to be gathered
            // for it is planned like any other item.
            return Toward(*product->Requirement(), purpose);
        }
    }
    for (const LocationData* location : locations) {
        const auto& reward = location->Reward();
        // Unlike with drops, a closed location is simply skipped here, with no wait for its
        // monster.
        if (IsOpen(*location) &&
            std::ranges::any_of(reward, [&](const RewardData* given) { return given->ItemId() == item.Id(); })) {
            return TowardPlay(*location, purpose);
        }
    }
    return std::nullopt;
}

std::optional<Errand> Planner::TowardRepair(const BuildingData& building, const std::string& purpose) {
    // A building in its normal state needs no repair, and one already looked into would lead round
    // in a loop.
    if (building.State() == BuildingState::Normal || !_seenBuildings.insert(building.Id()).second) {
        return std::nullopt;
    }
    const std::string repair = fmt::format("the repair of {} for {}", building.AssetName(), purpose);
    if (auto first = FirstOf(building.RepairRequirements(), repair)) {
        return first;
    }
    return Errand{.What = Errand::Kind::Repair, .Id = building.Id(), .Purpose = purpose};
}

std::optional<Errand> Planner::TowardCombine(const CollectionData& collection, const std::string& purpose) {
    const std::string combine = fmt::format("{} for {}", collection.AssetName(), purpose);
    if (auto first = FirstOf(collection.CombineRequirements(), combine)) {
        return first;
    }
    // The requirements for combining come before the pieces, and the parts before the fixtures.
    // The loop runs over pointers so that neither list is copied.
    for (const auto* parts : {&collection.Parts(), &collection.Fixtures()}) {
        for (const ItemRequirementData* part : *parts) {
            if (!part->IsSatisfied()) {
                return Toward(*part, combine);
            }
        }
    }
    return Errand{.What = Errand::Kind::Combine, .Id = collection.Id(), .Purpose = purpose};
}

std::optional<Errand> Planner::TowardPlay(const LocationData& location, const std::string& purpose) {
    const std::string visit = fmt::format("a visit to {} for {}", location.AssetName(), purpose);
    if (auto first = FirstOf(location.Requirements(), visit)) {
        return first;
    }
    return Errand{.What = Errand::Kind::Play, .Id = location.Id(), .Purpose = purpose};
}

// These states are answered by opening the quest. An accepted quest is not among them, as it moves
// on through its requirements.
bool HasNews(const QuestData& quest) {
    return quest.State() == QuestState::Intro || quest.State() == QuestState::Active ||
           quest.State() == QuestState::Completed;
}

} // namespace

// The first food in the collection's order of which at least one is held, or null when there is
// none.
const ItemData* HeldFood() {
    for (const ItemData* item : AllRecords<ItemData>(ItemsCollection::Instance())) {
        if (dynamic_cast<const FoodItemData*>(item) && item->Count() > 0) {
            return item;
        }
    }
    return nullptr;
}

std::optional<Errand> NextErrand() {
    const auto quests = AllRecords<QuestData>(QuestsCollection::Instance());
    // This loop runs over all quests before any requirement is looked at, so news of a later quest
    // still goes before work for an earlier one.
    for (const QuestData* quest : quests) {
        if (HasNews(*quest)) {
            return Errand{.What = Errand::Kind::OpenQuest, .Id = quest->Id(), .Purpose = quest->AssetName()};
        }
    }
    for (const QuestData* quest : quests) {
        // The requirements may be absent, which has to be ruled out before they are dereferenced
        // below.
        if (quest->State() != QuestState::Accepted || !quest->CompleteRequirements()) {
            continue;
        }
        Planner planner;
        for (const RequirementData* requirement : *quest->CompleteRequirements()) {
            if (requirement->IsSatisfied()) {
                continue;
            }
            // When no step is found toward a requirement, the next one is tried, and after the
            // last the next quest.
            if (auto errand = planner.Toward(*requirement, quest->AssetName())) {
                return errand;
            }
        }
    }
    // Campaign::Turn takes an empty result as a dead end and raises an error.
    return std::nullopt;
}

} // namespace Vesperlock::Playtest
