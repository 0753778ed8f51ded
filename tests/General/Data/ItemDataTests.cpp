/*
 * Checks how item counts change and what happens around a change: saving, announcements, limits
 * and food that turns into a drop. Each test starts the game, changes items through their public
 * calls and compares counts, signals and saved rows.
 */
#include "General/Data/Collections/DropCollection.h"
#include "General/Data/Items/FoodItemData.h"
#include "General/Data/ProfileData.h"
#include "General/RulesTest.h"
#include "General/Signals/EconomySignals.h"

#include <climits>

namespace Vesperlock::Tests {

namespace {

using ItemTest = RulesTest;

TEST_F(ItemTest, AChangeIsSavedBeforeItIsAnnouncedAndStampedLast) {
    Start();
    std::vector<std::string> heard;
    const Engine::Object listener;
    Item(Energy).OnCountChanged.Add(&listener, [&](int delta) {
        // Reading the row inside the callback proves that the new count was in the database before
        // anyone was told.
        heard.push_back(
            fmt::format("{} saved as {}", delta, DatabaseManager::Instance().SelectRecord<Rows::Items>(Energy)->Count));
    });
    SignalsManager::Instance().AddListener<ItemStateChangedSignal>(
        &listener, [&](const auto& signal) { heard.push_back(fmt::format("item {}", signal.ItemId)); });
    SignalsManager::Instance().AddListener<SystemItemCountChangedSignal>(&listener, [&](const auto& signal) {
        heard.push_back(fmt::format("{} for {}", signal.Delta, signal.Reason));
        // The energy time must still be the old one while the signal is handled. It is near Now
        // only after SetCount has returned.
        EXPECT_LT(ProfileData::Current().EnergyChangeTime(), Now - 1000);
    });

    Item(Energy).SetCount(-5, "a test");

    // Energy starts at 60, so setting it to -5 is a change of -65. Counts may be negative.
    EXPECT_THAT(heard, testing::ElementsAre("-65 saved as -5", "item 3", "-65 for a test"));
    EXPECT_NEAR(ProfileData::Current().EnergyChangeTime(), Now, 1);
}

TEST_F(ItemTest, ACountNeverWrapsAround) {
    Start();
    Item(Coins).ChangeCount(INT_MAX, "");
    EXPECT_EQ(Item(Coins).Count(), INT_MAX);

    Item(Gems).SetCount(-10, "");
    // Adding to -10 would fall below the smallest int, so the count stops at INT_MIN. Coins stop
    // at INT_MAX in the same way.
    Item(Gems).ChangeCount(INT_MIN, "");
    EXPECT_EQ(Item(Gems).Count(), INT_MIN);
}

TEST_F(ItemTest, FoodBecomesAPendingDropWhileThereIsAny) {
    Content.Write("records/food.yaml",
                  "Pie: !FoodItemData {id: 9, name: Item.Pie, initialCount: 1, energyItemId: 3, energyAmount: 5}");
    Start();
    const SignalLog<FoodItemUsedSignal> used;

    Item<UsableItemData>(9).Use();
    // The only pie is gone by now, so this second use leaves no drop and sends no signal.
    Item<UsableItemData>(9).Use();
    Step();

    std::vector<DropData*> drops;
    DropCollection::Instance().GetElements(drops);
    ASSERT_EQ(drops.size(), 1);
    EXPECT_EQ(std::tie(drops[0]->ItemId, drops[0]->Count, drops[0]->Reason),
              std::tuple(3, 5, "Gained from food: Item.Pie"));
    EXPECT_EQ(Item(9).Count(), 0);
    // The 5 energy wait in the drop and are not yet part of the count.
    EXPECT_EQ(Item(Energy).Count(), 60);
    EXPECT_EQ(used.Count(), 1);
}

} // namespace

} // namespace Vesperlock::Tests
