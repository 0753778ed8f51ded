/*
 * Checks what it takes to pay a list of requirements and to combine a collection. The fixture
 * writes named requirements into a content file, and the tests load them by name into the pointer
 * lists that the extension functions take. Items, buildings, quests and the location level are
 * shared game state, so a test sets what it needs before it asks. Refusals are judged by the error
 * text or icon as well as by the counts left behind.
 */
#include "Engine/Content/AssetStore.h"
#include "General/Extensions/RequirementsExtensions.h"
#include "General/SmallTownTest.h"

namespace Vesperlock::Tests {
namespace {

class RequirementRules : public SmallTownTest {
protected:
    void SetUp() override {
        SmallTownTest::SetUp();
        Content.Write("prices.yaml", R"(
Coins: !ItemRequirementData {itemId: 1, count: 6}
Gems: !ItemRequirementData {itemId: 2, count: 1}
Fortune: !ItemRequirementData {itemId: 1, count: 2000000000}
Entry: !LocationEnergyRequirementData {itemId: 1, count: 3, locationId: 2, levelIncrement: 2}
Level: !LevelRequirementData {level: 9}
Repaired: !BuildingStateRequirementData {buildingId: 1, requiredStates: Normal}
Done: !QuestStateRequirementData {questId: 1, requiredStates: [Completed, Closed]}
)");
    }

    // An empty name becomes a null entry, which lets a price hold a gap. The cast is to a
    // reference, so a record of another type throws instead of slipping in as null.
    static RequirementList Named(const std::vector<std::string>& names) {
        RequirementList list;
        for (const std::string& name : names) {
            list.push_back(name.empty() ? nullptr
                                        : &dynamic_cast<RequirementData&>(
                                              Engine::AssetStore::Current().Load("prices#" + name, {})));
        }
        return list;
    }

    ErrorData Error;
};

TEST_F(RequirementRules, AListIsPaidInFullOrNotAtAll) {
    struct Case {
        std::vector<std::string> Price;
        int Held;
        // Empty when the withdrawal must be refused; the count must then still equal Held.
        std::optional<int> Left;
        std::string Message;
    };
    const Case cases[] = {
        {{}, 6, 6},
        {{"Coins"}, 6, 0},
        {{"Coins"}, 5, {}, "Coins: 5 of 6"},
        {{"Coins", "Gems"}, 6, {}, "Gems: 0 of 1"},
        {{"Coins", "Coins"}, 12, 0},
        {{"Coins", "Coins"}, 11, {}, "Coins: 11 of 12"},
        {{"Fortune", "Fortune"}, 2'000'000'000, {}, "Coins: 2000000000 of 4000000000"},
        {{"Entry"}, 12, 1},
        {{"Entry"}, 10, {}, "Coins: 10 of 11"},
        {{"Coins", ""}, 6},
        {{"Coins", "Level"}, 6},
        {{"Coins", "Repaired"}, 6},
        {{"Coins", "Done"}, 6, {}, "First finish the lost key"},
    };
    // At level 4 the Entry price is 3 + 4 * 2 = 11, so 12 coins leave 1 and 10 are refused. The
    // two Fortune prices add up to 4000000000, which does not fit in an int, yet the message must
    // show it.
    Location(Room).SetLevel(4);
    for (const auto& [price, held, left, message] : cases) {
        SCOPED_TRACE(testing::PrintToString(price));
        Item(Coins).SetCount(held, "test");
        // The old text must go even when the new outcome has no message, as after a success or a
        // null entry.
        Error = {nullptr, "stale"};
        EXPECT_EQ(RequirementsExtensions::Withdraw(Named(price), Error), left.has_value());
        EXPECT_EQ(Item(Coins).Count(), left.value_or(held));
        EXPECT_EQ(Error.ToString(), message);
    }
}

TEST_F(RequirementRules, AConditionHasNothingToPayAndFollowsTheGame) {
    const RequirementList conditions = Named({"Level", "Repaired", "Done"});
    for (const RequirementData* condition : conditions) {
        // On its own, a condition lets itself be withdrawn while it is unmet. Only IsSatisfied
        // tells its state, so a list has to ask that too before it takes coins.
        EXPECT_TRUE(condition->Withdraw(Error));
        EXPECT_FALSE(condition->IsSatisfied());
    }
    Item(Experience).SetCount(1'000'000, "test");
    BuildingsCollection::Instance().Require(1).SetState(BuildingState::Normal);
    Quest(1).SetState(QuestState::Closed);
    EXPECT_TRUE(RequirementsExtensions::IsSatisfied(conditions));
}

// The tea set takes the parts 31 and 32 and the fixture 11, and asks for a coin that it does not take.
TEST_F(RequirementRules, ACombinePaysPartsAndFixturesTogether) {
    CollectionData& set = CollectionsCollection::Instance().Require(1);
    // Each pass supplies the item that was just reported, so the sequence here is also the order
    // in which shortages are named.
    for (const int missing : {31, 32, 11, int{Coins}}) {
        EXPECT_FALSE(set.WithdrawCombinePrice(Error));
        EXPECT_EQ(Error.Icon(), Item(missing).Icon());
        Item(missing).SetCount(1, "test");
    }
    EXPECT_EQ(set.FoundPartsCount(), 2);
    EXPECT_TRUE(set.WithdrawCombinePrice(Error));
    // Counts do not go below zero, so a sum of 0 means that parts and fixture are both gone.
    EXPECT_EQ(set.FoundPartsCount() + Item(11).Count(), 0);
    EXPECT_EQ(Item(Coins).Count(), 1);

    set.CompleteCombine();
    EXPECT_THAT(PendingRecords(),
                ElementsAre(testing::Field(&DropData::ItemId, Gems), testing::Field(&DropData::ItemId, 33)));
    Relaunch();
    EXPECT_EQ(CollectionsCollection::Instance().Require(1).CollectedTimes(), 1);
}

TEST_F(RequirementRules, CollectionsAreFoundByWhatTheyTakeAndGive) {
    const auto& collections = CollectionsCollection::Instance();
    std::vector<CollectionData*> found;
    for (const int itemId : {31, 11, 33}) {
        collections.GetCollectionsByPartItemId(itemId, found);
        // The vector is reused without clearing, so each lookup must replace its contents. Item 31
        // gives sizes 1, 1, 0, item 11 gives 0, 1, 0 and item 33 gives 0, 0, 1.
        EXPECT_EQ(found.size(), itemId == 31);
        collections.GetCollectionsByItemId(itemId, found);
        EXPECT_EQ(found.size(), itemId != 33);
        collections.GetCollectionsByResultItemId(itemId, found);
        EXPECT_EQ(found.size(), itemId == 33);
    }
}

} // namespace
} // namespace Vesperlock::Tests
