/*
 * Tests how energy comes back with time, how a level gained from experience refills it, and how
 * both cope with odd saved values. Each test starts the rules, changes an item count or the clock,
 * and lets Step or Relaunch carry out the effect before reading the count. Signal logs are created
 * after the start so that they hold just what the test provokes.
 */
#include "General/Data/Items/ItemKinds.h"
#include "General/Data/ProfileData.h"
#include "General/Data/SessionHold.h"
#include "General/RulesTest.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/UserInterface/DialogSignals.h"

#include <climits>

namespace Vesperlock::Tests {

namespace {

using EnergyTest = RulesTest;

TEST_F(EnergyTest, WholePeriodsRestoreUpToTheMaximum) {
    const struct {
        int Before;
        double Passed;
        // One unit takes 120 seconds, so 250 seconds give two. Moving the clock back by 250
        // restores as much as moving it forward. A count above the maximum, 65 against 60, is left
        // alone, and 1e11 seconds must end at the cap although that span does not fit an int.
        int After;
    } cases[] = {{10, 118, 10}, {10, 250, 12}, {10, -250, 12}, {59, 1e6, 60},
                 {65, 1e6, 65}, {-9, 121, 0},  {1, 1e11, 60}};
    Start();
    // Held through the whole loop: energy keeps returning while the session is paused.
    const auto dialog = SessionHold::Pause(1);
    for (const auto& [before, passed, after] : cases) {
        Item(Energy).SetCount(before, "");
        Now += passed;
        Step();
        EXPECT_EQ(Item(Energy).Count(), after) << before << " after " << passed;
    }
}

TEST_F(EnergyTest, TimeAwayCountsButItsRemainderIsDropped) {
    Start();
    Item(Energy).SetCount(10, "");
    Now += 350;
    Relaunch();
    EXPECT_EQ(Item(Energy).Count(), 12);

    // 350 seconds away are two periods and 110 left over. Had those been kept, another 110 would
    // make 220 and a thirteenth unit.
    Now += 110;
    Step();
    EXPECT_EQ(Item(Energy).Count(), 12);
}

TEST_F(EnergyTest, ALevelUpRefillsOnceTheScreenIsFree) {
    Start();
    const SignalLog<ShowNewLevelDialogSignal> dialogs;
    const SignalLog<PlayerLevelChanged> levels;
    Item(Energy).SetCount(90, "");
    auto dialog = SessionHold::Pause(1);

    Item(Experience).ChangeCount(199, "");
    Item(Experience).ChangeCount(1, "");
    Item(Experience).ChangeCount(1400, "");
    Step(10);
    EXPECT_EQ(levels.Count(), 2);
    EXPECT_EQ(dialogs.Count(), 0);
    EXPECT_EQ(Item(Energy).Count(), 90);

    dialog.Release();
    Step();
    EXPECT_EQ(dialogs.Count(), 2);
    // The refill sets the count to the new maximum instead of adding to it, so the 90 from before
    // drops to 80.
    EXPECT_EQ(Item(Energy).Count(), 80);
}

TEST_F(EnergyTest, ALevelUpWaitsBehindADialogThatTheQueueHasLinedUp) {
    Start();
    const SignalLog<ShowNewLevelDialogSignal> levelDialogs;
    auto win = SessionHold::Pause(1);
    // Lined up before the level rises, so once the first hold ends this dialog takes the free
    // screen and the level dialog comes after it.
    QueuedQuestDialog questDialog;
    Item(Experience).ChangeCount(200, "");
    Step(3);
    EXPECT_EQ(ShownWhileAndAfter(win, questDialog, levelDialogs), std::pair(0, 1));
}

TEST_F(EnergyTest, TheLevelIsDerivedAtStartWithoutALevelUp) {
    Start();
    Item(Experience).SetCount(400, "");
    Restart();
    Wake();
    // Must exist before Load, or a level signal sent during loading would go unheard.
    const SignalLog<ShowNewLevelDialogSignal> dialogs;
    ASSERT_TRUE(Load());
    Step(5);

    EXPECT_EQ(ProfileData::Current().Level(), 1);
    EXPECT_EQ(ProfileData::Current().LevelProgress(), 0.5f);
    EXPECT_EQ(Item<EnergyItemData>(Energy).MaxEnergy(), 70);
    EXPECT_EQ(dialogs.Count(), 0);
}

TEST_F(EnergyTest, TheOddestSavedValuesStillLoadAndRun) {
    Start();
    for (const int value : {INT_MAX, INT_MIN}) {
        for (Rows::Items row : {Rows::Items{Experience, value}, Rows::Items{Energy, INT_MIN}}) {
            // Written straight to the database, past the item's own methods, so that Relaunch
            // reads the extremes as saved data.
            DatabaseManager::Instance().UpdateRecord(row);
        }
        Rows::Locations room{Room, value, value, value};
        DatabaseManager::Instance().UpdateRecord(room);
        ProfileData::Current().SetSession(value);
        ProfileData::Current().SetEnergyChangeTime(value * 1e3);

        Relaunch();
        Step(5);

        EXPECT_EQ(ProfileData::Current().Level(), value > 0 ? 4633 : -1);
        EXPECT_GT(Item(Energy).Count(), INT_MIN);
    }
}

} // namespace

} // namespace Vesperlock::Tests
