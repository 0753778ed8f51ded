#include "ContentCheck/Rules/Rules.h"
#include "General/Data/BuildingData.h"
#include "General/Data/CollectionData.h"
#include "General/Data/Items/ItemKinds.h"
#include "General/Data/LocationData.h"
#include "General/Data/MonsterData.h"
#include "General/Data/ProductData.h"
#include "General/Data/QuestData.h"
#include "General/Data/Requirements/BuildingStateRequirementData.h"
#include "General/Data/Requirements/LevelRequirementData.h"
#include "General/Data/Requirements/QuestStateRequirementData.h"
#include "General/Data/Reward/RewardData.h"

#include <algorithm>
#include <map>
#include <set>
#include <typeinfo>

namespace Vesperlock::ContentCheck {
namespace {

/// Plays the story forward in the large, from a new game: what a player can have done, and what they can earn again and
/// again, grow until nothing more opens. The rules of the game make that growth one-way: a quest only moves on, a
/// repaired building stays repaired, a quest's requirements are tested and never paid.
class StoryReach {
public:
    explicit StoryReach(const LoadedContent& content);

    /// Runs until nothing more opens.
    void Run() {
        while (Pass()) {
        }
    }

    /// Where a quest stops short of being closed: the step it does not take ("offered" or "completed"; null when
    /// it is closed), and the first requirement of that step that cannot be met (null when the step has no list).
    struct Stop {
        const char* Step = nullptr;
        const RequirementData* Unmet = nullptr;
    };
    Stop StopOf(const QuestData& quest) const;
    /// Whether the quests it waits for, one after the other, lead back to it.
    bool WaitsForItself(const QuestData& quest) const;

private:
    /// The first requirement of the list that cannot be met, or null.
    const RequirementData* Unmet(const RequirementList& requirements) const;
    bool Pass();
    bool IsMet(const RequirementData& requirement) const;
    bool Has(int itemId, int count) const { return _steady.contains(itemId) || Granted(itemId) >= count; }
    int64_t Granted(int itemId) const { return _granted.contains(itemId) ? _granted.at(itemId) : 0; }
    bool IsRepaired(int buildingId) const { return _repaired.contains(buildingId); }
    bool IsPlayable(const LocationData& location) const;
    bool Drops(const ItemData& item) const;

    bool MakeSteady(int itemId) { return _steady.insert(itemId).second; }
    bool MakeSteady(const RewardList& rewards);
    void Grant(const RewardList& rewards);

    std::vector<const ItemData*> _items;
    std::vector<const LocationData*> _locations;
    std::vector<const BuildingData*> _buildings;
    std::vector<const CollectionData*> _collections;
    std::vector<const ProductData*> _products;
    std::vector<const QuestData*> _questRecords;
    std::set<int> _foughtLocations;

    std::map<int, QuestState> _reached;
    std::set<int> _repaired;
    std::set<int> _combined;
    /// Items with a source that gives them again whenever asked.
    std::set<int> _steady;
    /// Items given once, with the counts of a new game.
    std::map<int, int64_t> _granted;
};

StoryReach::StoryReach(const LoadedContent& content)
    : _items(content.Assets<ItemData>()), _locations(content.Assets<LocationData>()),
      _buildings(content.Assets<BuildingData>()), _collections(content.Assets<CollectionData>()),
      _products(content.Assets<ProductData>()), _questRecords(content.Assets<QuestData>()) {
    for (const MonsterData* monster : content.Assets<MonsterData>()) {
        _foughtLocations.insert(monster->LocationId());
    }
    for (const QuestData* quest : _questRecords) {
        _reached[quest->Id()] = QuestState::Idle;
    }
    for (const BuildingData* building : _buildings) {
        if (building->DefaultState() == BuildingState::Normal) {
            _repaired.insert(building->Id());
        }
    }
    for (const ItemData* item : _items) {
        _granted[item->Id()] = item->InitialCount();
        // Energy comes back with time, and food is bought with it in mind.
        if (dynamic_cast<const EnergyItemData*>(item)) {
            MakeSteady(item->Id());
        }
    }
}

bool StoryReach::IsPlayable(const LocationData& location) const {
    const bool isOpen =
        location.BuildingId() != 0 ? IsRepaired(location.BuildingId()) : _foughtLocations.contains(location.Id());
    return isOpen && Unmet(location.Requirements()) == nullptr;
}

// As the game decides at each visit: fixtures always drop, a quest's items while it is taken, a collection's parts also
// after its first combine.
bool StoryReach::Drops(const ItemData& item) const {
    const std::type_info& kind = typeid(item);
    if (kind == typeid(FixtureItemData)) {
        return true;
    }
    if (kind == typeid(CollectionItemData)) {
        const auto& part = static_cast<const CollectionItemData&>(item);
        return _combined.contains(part.Collection()) ||
               (_reached.contains(part.Quest()) && _reached.at(part.Quest()) >= QuestState::Accepted);
    }
    if (kind == typeid(QuestItemData)) {
        const auto& questItem = static_cast<const QuestItemData&>(item);
        return _reached.contains(questItem.Quest()) && _reached.at(questItem.Quest()) >= QuestState::Accepted;
    }
    return false;
}

bool StoryReach::MakeSteady(const RewardList& rewards) {
    bool grew = false;
    for (const RewardData* reward : rewards) {
        grew |= MakeSteady(reward->ItemId());
    }
    return grew;
}

void StoryReach::Grant(const RewardList& rewards) {
    for (const RewardData* reward : rewards) {
        _granted[reward->ItemId()] += reward->Count();
    }
}

bool StoryReach::Pass() {
    bool grew = false;
    for (const LocationData* location : _locations) {
        if (!IsPlayable(*location)) {
            continue;
        }
        grew |= MakeSteady(location->Reward());
        for (const ItemData* item : _items) {
            if (std::ranges::find(item->DropLocations(), location->Id()) != item->DropLocations().end() &&
                Drops(*item)) {
                grew |= MakeSteady(item->Id());
            }
        }
    }
    for (const ProductData* product : _products) {
        if (IsMet(*product->Requirement())) {
            grew |= MakeSteady(product->Reward()->ItemId());
        }
    }
    for (const CollectionData* collection : _collections) {
        const auto has = [&](const ItemRequirementData* part) { return IsMet(*part); };
        if (Unmet(collection->CombineRequirements()) == nullptr && std::ranges::all_of(collection->Parts(), has) &&
            std::ranges::all_of(collection->Fixtures(), has)) {
            grew |= _combined.insert(collection->Id()).second;
            grew |= MakeSteady(collection->ResultItemId());
            grew |= MakeSteady(collection->Rewards());
        }
    }
    for (const BuildingData* building : _buildings) {
        if (!IsRepaired(building->Id()) && Unmet(building->RepairRequirements()) == nullptr) {
            _repaired.insert(building->Id());
            Grant(building->RepairRewards());
            grew = true;
        }
    }
    for (const QuestData* quest : _questRecords) {
        QuestState& state = _reached[quest->Id()];
        const auto& activate = quest->ActivateRequirements();
        if (state == QuestState::Idle && activate && Unmet(*activate) == nullptr) {
            state = QuestState::Accepted;
            grew = true;
        }
        const auto& complete = quest->CompleteRequirements();
        if (state == QuestState::Accepted && complete && Unmet(*complete) == nullptr) {
            state = QuestState::Closed;
            Grant(quest->Reward());
            grew = true;
        }
    }
    return grew;
}

bool StoryReach::IsMet(const RequirementData& requirement) const {
    if (const auto* item = dynamic_cast<const ItemRequirementData*>(&requirement)) {
        // The base count: what an entry price adds with the level is paid in energy, which comes back.
        return Has(item->ItemId(), item->ItemRequirementData::Count());
    }
    if (const auto* building = dynamic_cast<const BuildingStateRequirementData*>(&requirement)) {
        return std::ranges::any_of(building->RequiredStates(), [&](BuildingState state) {
            return state == BuildingState::Normal ? IsRepaired(building->BuildingId()) : true;
        });
    }
    if (const auto* quest = dynamic_cast<const QuestStateRequirementData*>(&requirement)) {
        const auto reached = _reached.find(quest->QuestId());
        return reached != _reached.end() &&
               std::ranges::any_of(quest->RequiredStates(), [&](QuestState state) { return reached->second >= state; });
    }
    if (dynamic_cast<const LevelRequirementData*>(&requirement)) {
        // Experience comes with every win, so any level comes once a location gives it again and again.
        return std::ranges::any_of(_items, [&](const ItemData* item) {
            return dynamic_cast<const ExperienceItemData*>(item) && _steady.contains(item->Id());
        });
    }
    return true;
}

const RequirementData* StoryReach::Unmet(const RequirementList& requirements) const {
    const auto unmet =
        std::ranges::find_if(requirements, [&](const RequirementData* requirement) { return !IsMet(*requirement); });
    return unmet == requirements.end() ? nullptr : *unmet;
}

StoryReach::Stop StoryReach::StopOf(const QuestData& quest) const {
    const QuestState state = _reached.at(quest.Id());
    if (state == QuestState::Closed) {
        return {};
    }
    const bool isOffered = state != QuestState::Idle;
    const auto& requirements = isOffered ? quest.CompleteRequirements() : quest.ActivateRequirements();
    return {.Step = isOffered ? "completed" : "offered", .Unmet = requirements ? Unmet(*requirements) : nullptr};
}

bool StoryReach::WaitsForItself(const QuestData& quest) const {
    std::set<int> seen{quest.Id()};
    for (const QuestData* waiting = &quest;;) {
        const auto* wait = dynamic_cast<const QuestStateRequirementData*>(StopOf(*waiting).Unmet);
        if (wait == nullptr) {
            return false;
        }
        if (!seen.insert(wait->QuestId()).second) {
            return wait->QuestId() == quest.Id();
        }
        const auto next = std::ranges::find(_questRecords, wait->QuestId(), &QuestData::Id);
        if (next == _questRecords.end()) {
            return false;
        }
        waiting = *next;
    }
}

} // namespace

void CheckStory(const LoadedContent& content, Report& report) {
    StoryReach reach(content);
    reach.Run();
    for (const QuestData* quest : content.Assets<QuestData>()) {
        const StoryReach::Stop stop = reach.StopOf(*quest);
        if (stop.Step == nullptr) {
            continue;
        }
        if (stop.Unmet == nullptr) {
            report.Add(quest->Source(), "expected {} to be {} in a new game's story, found no requirements to meet",
                       quest->AssetName(), stop.Step);
        } else if (!dynamic_cast<const QuestStateRequirementData*>(stop.Unmet)) {
            report.Add(stop.Unmet->Source(),
                       "expected {} to be {} in a new game's story, found nothing that earns this by then",
                       quest->AssetName(), stop.Step);
        } else if (reach.WaitsForItself(*quest)) {
            report.Add(stop.Unmet->Source(), "expected {} to be {} in a new game's story, found it waits for itself",
                       quest->AssetName(), stop.Step);
        }
        // Otherwise it waits for another stuck quest, whose fault is told where it lies.
    }
}

} // namespace Vesperlock::ContentCheck
