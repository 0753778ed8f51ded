/*
 * Checks which items a visit to a location leaves as pending drops, and when pending grants turn
 * into item counts. Visits go through Enter, and the resulting records are read from the drop
 * collection, where guaranteed rewards are told apart from random ones by their type. Silent
 * grants are credited by the frames that follow once the screen is free, so the tests control
 * Pause, Lock and Step closely.
 */
#include "General/SmallTownTest.h"

#include <set>

namespace Vesperlock::Tests {
namespace {

class DropRules : public SmallTownTest {
protected:
    /// The items that a visit to the room drops at random.
    std::vector<int> Visit() {
        // Clears what earlier visits left, so the records read below belong to this visit alone.
        Pending().DeleteAll();
        Enter(Room);
        std::vector<int> items;
        for (const DropData* drop : PendingRecords()) {
            if (dynamic_cast<const GuaranteeDropData*>(drop) == nullptr) {
                items.push_back(drop->ItemId);
            }
        }
        return items;
    }

    static void GrantOneOfEachKind() {
        Pending().Grant(Coins, 5, "shown");
        Pending().Grant(Gems, 7, "paid for", Delivery::Silent);
    }
};

TEST_F(DropRules, AVisitGuaranteesItsRewardAndPrefersWhatDroppedLeast) {
    EXPECT_THAT(Visit(), ElementsAre(11, 12));
    EXPECT_EQ(PendingRecords().at(0)->Count, 10);
    EXPECT_EQ(PendingRecords().at(0)->Reason, "Guaranteed reward for location exploring: Location.Room");
    // Items 11 and 12 have each dropped once, so 13 and 14 go first. At level 1 three items drop:
    // 15, the only one not dropped yet, and then 11 and 12 again.
    EXPECT_THAT(Visit(), ElementsAre(13, 14));

    Location(Room).SetLevel(1);
    EXPECT_THAT(Visit(), ElementsAre(15, 11, 12));
    Location(Room).SetLevel(5);
    EXPECT_THAT(Visit(), testing::SizeIs(5));
    // The guaranteed reward comes first in the list and grows with the level, from 10 at the start
    // to 35 at level 5.
    EXPECT_EQ(PendingRecords().at(0)->Count, 35);
}

TEST_F(DropRules, AnAcceptedQuestAddsOneOfItsItemsAndOnePart) {
    Quest(1).SetState(QuestState::Accepted);
    std::set<int> questItems;
    for (int visit = 0; visit < 12; ++visit) {
        const std::vector<int> items = Visit();
        ASSERT_THAT(items, testing::SizeIs(4));
        questItems.insert(items.front());
        // The quest's item comes first and the part last, around the two ordinary items. Parts
        // alternate: 31 on even visits, 32 on odd ones.
        EXPECT_EQ(items.back(), 31 + visit % 2);
    }
    EXPECT_THAT(questItems, ElementsAre(21, 22));

    Quest(1).SetState(QuestState::Completed);
    EXPECT_THAT(Visit(), testing::SizeIs(2));
}

TEST_F(DropRules, ThePartsOfACombinedCollectionDropNowAndThenFromTheNextQuestChangeOn) {
    CollectionsCollection::Instance().Require(1).SetCollectedTimes(1);
    EXPECT_EQ(Item(31).DropGroup(), ItemDropGroup::NoDrop);
    // Combining the collection has no effect on drops by itself; a change to a quest is what
    // brings it in.
    Quest(2).SetHasUnviwedChanges(false);
    EXPECT_EQ(Item(33).DropGroup(), ItemDropGroup::NoDrop);

    int parts = 0;
    for (int visit = 0; visit < 100; ++visit) {
        // Anything beyond the two ordinary items is a part. The drop is random, so any total from
        // 7 to 31 is accepted.
        parts += static_cast<int>(Visit().size()) - 2;
    }
    EXPECT_NEAR(parts, 19, 12);
}

TEST_F(DropRules, SilentGrantsAreCreditedOnAFreeScreenAndOnlyOnce) {
    GrantOneOfEachKind();
    DropData* silent = PendingRecords().at(1);
    Session().Pause(1);
    Step();
    // No frame may run between Resume and Lock, or the free screen would credit the gems. A step
    // under each hold shows that either one alone is enough to delay them.
    Session().Resume(1);
    Session().Lock(1);
    Step();
    EXPECT_EQ(Item(Gems).Count(), 0);

    Session().Unlock(1);
    Step();
    // The record was credited in the step before, so this call must leave the count at 7 and not
    // make it 14.
    Pending().Credit(silent);
    EXPECT_EQ(Item(Gems).Count(), 7);
    EXPECT_EQ(Item(Coins).Count(), 0);

    Pending().Grant(Coins, 1, "shown, on the record that was silent");
    Step();
    // The same record now carries the new grant. It must no longer be silent, or the step would
    // have credited the coin.
    EXPECT_EQ(PendingRecords().at(1), silent);
    EXPECT_EQ(Item(Coins).Count(), 0);
}

TEST_F(DropRules, FailingOrStoppingLosesShownGrantsButNotSilentOnes) {
    const std::function<void()> endings[] = {
        [] {
            Send(LocationFailedSignal{});
            EXPECT_EQ(Pending().RecordsCount(), 0);
            EXPECT_EQ(Item(Gems).Count(), 7);
        },
        [] { Engine::Application::Current().SetPaused(true); },
        [] { Engine::Application::Current().Quit(); },
    };
    int gems = 0;
    for (const auto& end : endings) {
        Enter(Room);
        // The pause keeps the screen from being free, so the gems can arrive only through the
        // ending under test.
        Session().Pause(1);
        GrantOneOfEachKind();
        end();
        Relaunch();
        // Relaunch keeps the save and does not zero the counts, so the gems add up to 7, 14 and 21
        // over the three endings.
        EXPECT_EQ(Item(Gems).Count(), gems += 7);
        EXPECT_EQ(Item(Coins).Count(), 0);
    }
}

} // namespace
} // namespace Vesperlock::Tests
