/*
 * Checks how quests move from idle through intro, accepted and completed to closed, and what the
 * player sees on the way. A pass over the quests is started by a change elsewhere, such as an item
 * count or a repaired building, and it opens or completes whatever now meets its requirements.
 * Intros and hints play out as timed sequences that stop at a pause or a lock. The tests compare
 * them as one list of noted signals.
 */
#include "General/Data/Collections/MonstersCollection.h"
#include "General/Signals/SceneSignals.h"
#include "General/Signals/UserInterface/DialogSignals.h"
#include "General/SmallTownTest.h"

#include <fmt/format.h>

namespace Vesperlock::Tests {
namespace {

class QuestRules : public SmallTownTest {
protected:
    // Every signal a quest can cause here becomes a short text, so order can be checked across
    // signal types. A camera position is noted by x and y alone.
    void SetUp() override {
        SmallTownTest::SetUp();
        Note<ShowQuestDialogSignal>([](const auto& signal) { return fmt::format("quest {}", signal.QuestId); });
        Note<MoveSceneCameraSignal>(
            [](const auto& signal) { return fmt::format("camera {} {}", signal.Position.x, signal.Position.y); });
        Note<HighlightBuildingSignal>(
            [](const auto& signal) { return fmt::format("light building {} {}", signal.BuildingId, signal.Duration); });
        Note<HighlightLocationSignal>(
            [](const auto& signal) { return fmt::format("light location {} {}", signal.LocationId, signal.Duration); });
        Note<HighlightMonsterSignal>(
            [](const auto& signal) { return fmt::format("light monster {} {}", signal.MonsterId, signal.Duration); });
        Note<ShowMonologueDialogSignal>([](const auto& signal) { return signal.MessageTranslationTerm; });
        Note<ShowNotificationDialogSignal>([](const auto& signal) { return signal.Message; });
        Note<ShowStoreDialogSignal>(
            [](const auto& signal) { return fmt::format("store {}", signal.FilterCategoryId); });
        Note<HighlightCollectionsButtonSignal>("light collections");
        Note<HideAllDialogsSignal>("hide");
        Note<ShowRateDialogSignal>("rate");
        Note<ShowRouletteDialogSignal>("roulette");
        Note<ShowCollectionsDialogSignal>("collections");
        Note<ShowLocationDialogSignal>("location");
        Note<ShowMonsterFightDialogSignal>("fight");
        Note<ShowRepairBuildingDialogSignal>("repair");
    }
};

TEST_F(QuestRules, AQuestRunsFromOfferToRewardAndOpensItsSuccessor) {
    EXPECT_EQ(Quest(1).State(), QuestState::Intro);
    EXPECT_TRUE(Quest(1).HasUnviwedChanges());
    Send(ActivateQuestSignal{.QuestId = 1});
    EXPECT_FALSE(Quest(1).HasUnviwedChanges());
    // Found while the quest is still in its intro. It is not lost: it counts as soon as a pass
    // runs after the acceptance.
    Item(21).ChangeCount(1, "found early");
    Wait(1);
    Quest(1).Confirm();
    Wait(2);
    EXPECT_EQ(Quest(1).State(), QuestState::Accepted) << "accepting starts no pass";
    TakeNotes();

    // The coin has nothing to do with the quest; any change of an item count starts the pass that
    // completes it.
    Item(Coins).ChangeCount(1, "any change");
    Step();
    EXPECT_EQ(Quest(1).State(), QuestState::Completed);
    EXPECT_EQ(Quest(2).State(), QuestState::Intro) << "listed first, yet opened in the same pass";
    EXPECT_EQ(Item(21).Count(), 1) << "nothing is paid";
    Wait(1);
    EXPECT_THAT(TakeNotes(), ElementsAre("quest 1"));

    Relaunch();
    EXPECT_EQ(Quest(1).State(), QuestState::Completed);
    EXPECT_FALSE(Quest(1).HasUnviwedChanges());
    Quest(1).Confirm();
    // The second call finds the quest closed and must not grant the reward again, hence the single
    // pending record below.
    Quest(1).Confirm();
    EXPECT_EQ(Quest(1).State(), QuestState::Closed);
    ASSERT_EQ(Pending().RecordsCount(), 1);
    EXPECT_EQ(PendingRecords()[0]->Reason, "Quest completion reward: Quest.Key");
}

TEST_F(QuestRules, ARepairStartsAPassAndAnAbsentListIsNeverMet) {
    Quest(2).SetState(QuestState::Accepted);
    // The repair alone opens quest 3. Quest 2 stays accepted and quest 4 idle, since a missing
    // list of requirements does not count as fulfilled.
    BuildingsCollection::Instance().Require(1).SetState(BuildingState::Normal);
    Step();
    EXPECT_EQ(Quest(2).State(), QuestState::Accepted);
    EXPECT_EQ(Quest(3).State(), QuestState::Intro);
    EXPECT_EQ(Quest(4).State(), QuestState::Idle);

    const auto& quests = QuestsCollection::Instance();
    EXPECT_EQ(quests.FindActualQuestForActor(1), &Quest(2));
    Quest(2).SetState(QuestState::Closed);
    // A closed quest is no longer a candidate, so the answer passes to the next one; an actor
    // without any gets null.
    EXPECT_EQ(quests.FindActualQuestForActor(1), &Quest(1));
    EXPECT_EQ(quests.FindActualQuestForActor(2), nullptr);
}

TEST_F(QuestRules, TheIntroPlaysOnceAndWaitsWhereItSaysSo) {
    Session().Pause(1);
    Session().Lock(1);
    Send(ActivateQuestSignal{.QuestId = 1});
    // The intro is not repeated for the second activation, but each activation ends in its own
    // quest dialog, which is why "quest 1" stands twice at the end.
    Send(ActivateQuestSignal{.QuestId = 1});
    Wait(1);
    // The intro gets this far under both holds. The unlock lets two more signals out, and the rest
    // needs the pause to end as well.
    EXPECT_THAT(TakeNotes(), ElementsAre("Greeting", "light building 1 2"));
    Session().Unlock(1);
    Wait(1);
    EXPECT_THAT(TakeNotes(), ElementsAre("light location 2 3", "Look!"));
    Session().Resume(1);
    Wait(1);
    EXPECT_THAT(TakeNotes(), ElementsAre("quest 4", "rate", "roulette", "store 1", "hide", "quest 1", "quest 1"));
}

TEST_F(QuestRules, EachHintDescribesItsGoalAndLeadsThere) {
    struct Case {
        int QuestId;
        std::string Description;
        std::vector<std::string> Guide;
    };
    // Each text asks for the player's form of address and for a parameter that nobody knows.
    const Case cases[] = {
        {1, "Search Room, sir", {"camera 3 4", "light location 2 0.7", "location"}},
        {2, "Combine the tea set, sir", {"light collections", "collections"}},
        {3, "Fight the moth, ", {"camera 5 6", "light monster 1 0.7", "fight"}},
        {4, "Repair the house, ", {"camera 3 4", "light building 1 0.7", "repair"}},
    };
    BuildingsCollection::Instance().Require(1).SetMapPosition({3, 4});
    MonstersCollection::Instance().Require(1).SetPosition({5, 6, 7});
    for (const auto& [questId, description, guide] : cases) {
        EXPECT_EQ(Quest(questId).Hint()->GetDescription(), description);
        Session().Pause(1);
        // Started under a pause, the hint does not even move the camera until the session resumes.
        Quest(questId).Hint()->ExecuteActions();
        Wait(1);
        EXPECT_THAT(TakeNotes(), IsEmpty());

        Session().Resume(1);
        Wait(0.8f);
        // Everything but the last entry comes within 0.8 seconds, and the dialog by 1.0. The
        // parentheses matter: with braces the deduced type would be a vector of two iterators.
        EXPECT_EQ(TakeNotes(), std::vector(guide.begin(), guide.end() - 1));
        Wait(0.2f);
        EXPECT_THAT(TakeNotes(), ElementsAre(guide.back()));
    }
}

TEST_F(QuestRules, AfterTheCameraMoveOnlyTheMonsterHintWaitsOutAPause) {
    // The monster hint goes last because its remaining signals come out only after the final
    // Resume and would otherwise land in the next round's notes.
    for (const int questId : {4, 3}) {
        Quest(questId).Hint()->ExecuteActions();
        // Gives the camera move time to happen before the lock and the pause are set.
        Step(2);
        Session().Lock(1);
        Session().Pause(1);
        Wait(2);
        EXPECT_THAT(TakeNotes(), ElementsAre(HasSubstr("camera")));
        Session().Unlock(1);
        Wait(2);
        // With the lock gone but the pause still held, the building hint goes on while the monster
        // hint stays silent.
        EXPECT_EQ(TakeNotes().empty(), questId == 3);
        Session().Resume(1);
    }
}

} // namespace
} // namespace Vesperlock::Tests
