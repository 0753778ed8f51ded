/*
 * Plays a first session on the shipped rules with empty scenes: a quest, two wins at one location,
 * a repair and a purchase. The helpers pay prices, send signals and credit drops in place of the
 * views, and the test checks the collections after each stage. At the end it relaunches the game
 * and compares what was restored with what was there before.
 */
#include "App/Modules.h"
#include "Engine/Content/ContentFiles.h"
#include "Engine/Content/TypeRegistry.h"
#include "General/Config/GeneralConfig.h"
#include "General/Data/Collections/BuildingsCollection.h"
#include "General/Data/Collections/DropCollection.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Data/Collections/OffersCollection.h"
#include "General/Data/Collections/QuestsCollection.h"
#include "General/Data/ProfileData.h"
#include "General/Extensions/RequirementsExtensions.h"
#include "General/Managers/PurchaseManager.h"
#include "General/RulesTest.h"
#include "General/Signals/UserInterface/DialogSignals.h"

namespace Vesperlock::Tests {

namespace {

/// The shipped rules and records, with every scene replaced by one without views. The helpers do what the views would.
class ViewlessGameTest : public RulesTest {
protected:
    static constexpr int Parlour = 902;
    static constexpr int Library = 802;
    static constexpr int SpareKeyQuest = 601;
    static constexpr int LampWickQuest = 602;
    static constexpr int GemPouch = 1301;

    // Set in the constructor because GoogleTest runs that before SetUp, so the base fixture finds
    // it in time.
    ViewlessGameTest() { OverShippedContent = true; }

    void AddTypes() override {
        AddGameTypes(Engine::TypeRegistry::Current());
        Engine::TypeRegistry::Current().Add<ReadyLocation>();
        for (const std::string& scene : Engine::ContentFiles::List("scenes", ".yaml")) {
            Content.Write(scene, "[]");
        }
        // Written after the loop, which would otherwise leave the startup scene blank too.
        Content.Write("scenes/startup.yaml", "- prefab: rules");
    }

    static QuestData& Quest(int id) { return QuestsCollection::Instance().Require(id); }
    static LocationData& Location(int id) { return LocationsCollection::Instance().GetLocationById(id); }
    static int CountOf(std::string_view name) { return ItemsCollection::Instance().GetItemByName(name)->Count(); }

    // Only success is reported; the error that Withdraw fills in is dropped.
    static bool Pay(const RequirementList& price) {
        ErrorData error;
        return RequirementsExtensions::Withdraw(price, error);
    }

    static std::map<int, int> Inventory() {
        HashSet<ItemData*> items;
        ItemsCollection::Instance().GetItems(items);
        // An ordered map from id to count lets two inventories be compared with ==, whatever order
        // the hash set had.
        std::map<int, int> counts;
        for (const ItemData* item : items) {
            counts[item->Id()] = item->Count();
        }
        return counts;
    }

    void Visit(int locationId) {
        // The scene has to be written before Enter loads it. It gets a ready location and the
        // system that generates drops, and nothing else.
        Content.Write(Location(locationId).SceneReference().File(),
                      "- {name: Location, ReadyLocation: {}, GenerateDropSystem: {}}");
        Enter(locationId);
    }

    // One whole round: pay the entry price, enter, win, return to the map and credit the drop. The
    // price is taken before the visit, as a failed payment must not lead to a win.
    void Win(int locationId) {
        ASSERT_TRUE(Pay(Location(locationId).Requirements()));
        Visit(locationId);
        Wait(2);
        Send(LocationSuccessSignal{});
        Visit(GeneralConfig::Current().MapLocationId());
        CollectDrop();
    }

    void CollectDrop() {
        // The drops are copied into a list first, so crediting one does not disturb the walk over
        // the others.
        std::vector<DropData*> pending;
        DropCollection::Instance().GetDrop(pending);
        for (DropData* drop : pending) {
            DropCollection::Instance().Credit(drop);
        }
        Step(5);
    }
};

TEST_F(ViewlessGameTest, AFirstRunThroughALocationAQuestAndAPurchaseSurvivesARestart) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Visit(GeneralConfig::Current().MapLocationId());
    ASSERT_EQ(Quest(SpareKeyQuest).State(), QuestState::Intro);
    Send(ActivateQuestSignal{.QuestId = SpareKeyQuest});
    // This first Confirm accepts the quest from its intro; the one after completion collects its
    // reward.
    Quest(SpareKeyQuest).Confirm();
    BuildingData& library = *BuildingsCollection::Instance().GetBuildingById(Library);
    // The repair cannot be paid yet; after the first win brings the key, the same price goes
    // through.
    EXPECT_FALSE(Pay(library.RepairRequirements()));

    const int energy = CountOf("Item.Energy");
    Win(Parlour);
    // Only the direction of change is checked here, so the amounts in the shipped content may be
    // tuned freely.
    EXPECT_LT(CountOf("Item.Energy"), energy);
    EXPECT_GT(CountOf("Item.Experience"), 0);
    ASSERT_EQ(CountOf("Item.LibraryKey"), 1);

    ASSERT_TRUE(Pay(library.RepairRequirements()));
    // Paying and changing the state are separate steps, and the test has to do both.
    library.SetState(BuildingState::Normal);
    // The repair used the key up, and the quest asks for the spare one.
    Win(Parlour);
    ASSERT_EQ(Quest(SpareKeyQuest).State(), QuestState::Completed);
    const int coins = CountOf("Item.Coins");
    Quest(SpareKeyQuest).Confirm();
    CollectDrop();
    EXPECT_GT(CountOf("Item.Coins"), coins);

    const int gems = CountOf("Item.Gems");
    PurchaseManager::Instance().Purchase(*OffersCollection::Instance().GetOfferById(GemPouch));
    // The purchase is given time to complete before the gems are counted.
    Wait(2);
    EXPECT_GT(CountOf("Item.Gems"), gems);

    // Taken after the last gain, so the comparison covers everything earned in the session.
    const auto inventory = Inventory();
    ASSERT_NO_FATAL_FAILURE(Relaunch());
    EXPECT_EQ(Inventory(), inventory);
    EXPECT_EQ(ProfileData::Current().Session(), 2);
    // Two wins at the parlour make a progress of 2.
    EXPECT_EQ(Location(Parlour).Progress(), 2);
    EXPECT_EQ(BuildingsCollection::Instance().GetBuildingById(Library)->State(), BuildingState::Normal);
    EXPECT_EQ(Quest(SpareKeyQuest).State(), QuestState::Closed);
    // With the first quest closed, the next one has reached its intro, and that too must survive
    // the relaunch.
    EXPECT_EQ(Quest(LampWickQuest).State(), QuestState::Intro);
}

} // namespace

} // namespace Vesperlock::Tests
