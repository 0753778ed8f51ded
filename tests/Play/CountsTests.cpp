#include "General/Data/BuildingData.h"
#include "General/Data/Collections/BuildingsCollection.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Data/Collections/QuestsCollection.h"
#include "General/Data/QuestData.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"
#include "Play/PlayTest.h"

#include <sstream>

namespace Vesperlock::Tests {
namespace {

/// The shipped game late in the story, with a five-digit balance of coins and gems.
class CountsTest : public PlayTest {
protected:
    void SetUp() override { Run("idle\n give Coins 99699\n give Gems 99989\n idle"); }

    /// The labels that leave their boxes while the dialog that the signal opens is shown.
    template <class Signal>
    std::string OverflowsIn(Signal signal) {
        SignalsManager::Instance().Send(signal);
        std::istringstream texts(Run("idle\n texts"));
        SignalsManager::Instance().Send(HideAllDialogsSignal{});
        Run("idle");
        std::string overflows;
        for (std::string line; std::getline(texts, line);) {
            if (line.ends_with("OVERFLOWS")) {
                overflows += line + "\n";
            }
        }
        return overflows;
    }
};

// The largest counts the content can show, the dearest repairs and the richest offers, fit their plates beside a
// balance of 99,999, wherever a count is drawn.
TEST_F(CountsTest, EveryCountFitsItsPlateBesideAFiveDigitBalance) {
    std::string overflows = OverflowsIn(ShowStoreDialogSignal{});
    for (const int category : {1, 2, 3, 4}) {
        overflows += OverflowsIn(ShowStoreDialogSignal{.FilterCategoryId = category});
        overflows += OverflowsIn(ShowInventoryDialogSignal{.FilterCategoryId = category});
    }
    overflows += OverflowsIn(ShowBankDialogSignal{});
    overflows += OverflowsIn(ShowCollectionsDialogSignal{});
    overflows += OverflowsIn(ShowRouletteDialogSignal{});
    overflows += OverflowsIn(ShowDailyBonusDialogSignal{});
    for (const int item : {101, 102}) {
        overflows += OverflowsIn(ShowItemInfoDialogSignal{.ItemId = item});
    }
    std::vector<BuildingData*> buildings;
    BuildingsCollection::Instance().GetBuildings(buildings);
    for (const BuildingData* building : buildings) {
        overflows += OverflowsIn(ShowRepairBuildingDialogSignal{.BuildingId = building->Id()});
    }
    std::vector<QuestData*> quests;
    QuestsCollection::Instance().GetQuests(quests);
    for (const QuestData* quest : quests) {
        overflows += OverflowsIn(ShowQuestDialogSignal{.QuestId = quest->Id()});
    }
    std::vector<LocationData*> locations;
    LocationsCollection::Instance().GetLocations(locations);
    for (const LocationData* location : locations) {
        if (location->BuildingId() != 0) {
            overflows += OverflowsIn(ShowLocationDialogSignal{.LocationId = location->Id()});
        }
    }
    for (const int monster : {1051, 1052}) {
        overflows += OverflowsIn(ShowMonsterFightDialogSignal{.MonsterId = monster});
    }
    EXPECT_EQ(overflows, "");
    EXPECT_THAT(Run("texts"), testing::Not(testing::HasSubstr("OVERFLOWS")));
}

} // namespace
} // namespace Vesperlock::Tests
