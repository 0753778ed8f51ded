/*
 * Follows a location through its life: the staged switch to it, its timer, the single result of an
 * attempt, and what a win leaves behind in progress, level, hints mode and anomaly. Tests send
 * signals, let time run with Wait, and compare the noted signals in the order they were heard.
 * Enter completes a whole switch, so notes are usually turned on after it to keep that switch's
 * own signals out.
 */
#include "Engine/Core/Random.h"
#include "General/Signals/SoundSignals.h"
#include "General/SmallTownTest.h"

#include <climits>
#include <set>

namespace Vesperlock::Tests {
namespace {

// Adds groups of notes for results and for loading stages; a test turns on the groups it needs,
// and TakeNotes then returns one common sequence.
class LocationLife : public SmallTownTest {
protected:
    void NoteResults() {
        Note<LocationSolvedSignal>("solved");
        Note<LocationSuccessSignal>("won");
        Note<LocationFailedSignal>("failed");
        Note<LocationTimeoutSignal>("timeout");
    }

    void NoteStages() {
        Note<BeginLocationLoadingSignal>("begin");
        Note<CompleteLocationLoadingSignal>("complete");
        Note<LocationPlayingSignal>("playing");
    }

    // Enters again for each win, because an attempt that already has a result accepts no other.
    void WinRoom() {
        Enter(Room);
        Send(LocationSuccessSignal{});
    }
};

TEST_F(LocationLife, ASwitchHoldsThePauseUntilTheNewSceneIsReady) {
    constexpr int Cellar = 3;
    Enter(Room);
    NoteStages();
    Note<StopSoundSignal>("stop music");
    Note<PlaySoundSignal>("play music");
    Session().LocationMoves = 3;

    Send(ChangeLocationSignal{.LocationId = Cellar});
    // Just under a second: the beginning is announced, but the pause has not started.
    Wait(0.9f);
    EXPECT_THAT(TakeNotes(), ElementsAre("begin"));
    EXPECT_FALSE(Session().Paused());

    Send(LocationReadySignal{}); // Too early: this is still the old scene.
    Wait(5);
    // The early ready signal was not remembered, otherwise the stage "complete" would already be
    // listed here.
    EXPECT_THAT(TakeNotes(), ElementsAre("stop music", "play music"));
    EXPECT_TRUE(Session().Paused());
    EXPECT_EQ(LocationsCollection::Instance().ActiveLocation(), &Location(Cellar));
    // The new location is active with its full 10 seconds, as the pause keeps its timer from
    // running.
    EXPECT_EQ(Location(Cellar).Timer(), 10);

    Send(LocationReadySignal{});
    Wait(0.9f);
    EXPECT_THAT(TakeNotes(), ElementsAre("complete"));
    EXPECT_FALSE(Session().Paused());
    EXPECT_EQ(Session().LocationMoves, 0);
    // Playing is announced a little after the pause ends, between 0.9 and 1.1 seconds after the
    // ready signal.
    Wait(0.2f);
    EXPECT_THAT(TakeNotes(), ElementsAre("playing"));
}

TEST_F(LocationLife, ARequestDuringASwitchFollowsItAndTheLocationBetweenHasNoResult) {
    NoteStages();
    NoteResults();
    Send(ChangeLocationSignal{.LocationId = Room});
    Send(ChangeLocationSignal{.LocationId = Map});
    Wait(1.5f);
    // Arrives while the first of two queued switches is under way. An accepted win would show as
    // "won" among the stages below.
    Send(LocationSuccessSignal{});
    Wait(4);
    EXPECT_THAT(TakeNotes(), ElementsAre("begin", "complete", "playing", "begin", "complete", "playing"));
    EXPECT_EQ(LocationsCollection::Instance().ActiveLocation(), &Location(Map));
    EXPECT_FALSE(Session().Paused());
}

TEST_F(LocationLife, AnUnknownLocationEndsItsSwitchButNotTheNext) {
    Enter(Map);
    Send(ChangeLocationSignal{.LocationId = 99});
    Wait(2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Requested location with id: '99' not found.")));
    // The failed switch leaves its pause in place; the next successful switch is what lifts it.
    EXPECT_TRUE(Session().Paused());
    Enter(Room);
    EXPECT_FALSE(Session().Paused());
}

TEST_F(LocationLife, TheTimerStandsWhilePausedAndItsTimeOutWaitsForTheLock) {
    Enter(Room);
    NoteResults();
    const float start = Location(Room).Timer();
    Session().Pause(1);
    Wait(20);
    EXPECT_EQ(Location(Room).Timer(), start);

    Session().Resume(1);
    // Unlike a pause, a lock lets the timer run down to 0 and holds back just the timeout signal,
    // which follows in the first step after the unlock.
    Session().Lock(1);
    Wait(20);
    EXPECT_EQ(Location(Room).Timer(), 0);
    EXPECT_THAT(TakeNotes(), IsEmpty());
    Session().Unlock(1);
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("timeout"));

    Enter(Map);
    // The same 20 seconds that used up the room's timer bring no timeout on the map.
    Wait(20);
    EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(LocationLife, SolvingStopsTheTimerAndTheResultTheMusic) {
    Enter(Room);
    // Noted after entering, since a switch stops the music too.
    Note<StopSoundSignal>("stop music");
    Send(LocationSolvedSignal{});
    const float left = Location(Room).Timer();
    Wait(20);
    EXPECT_EQ(Location(Room).Timer(), left);
    EXPECT_THAT(TakeNotes(), IsEmpty());
    Send(LocationSuccessSignal{});
    EXPECT_THAT(TakeNotes(), ElementsAre("stop music"));
}

// Tries three ways to end an attempt and then sends all four result signals again. None of the
// late ones may reach a listener or add a pending record. Leaving for the map also ends the
// attempt, though without any result to hear.
TEST_F(LocationLife, AnAttemptHasOneResult) {
    struct Ending {
        std::function<void()> End;
        std::vector<std::string> Heard;
    };
    const Ending endings[] = {
        {[] { Send(LocationFailedSignal{}); }, {"failed"}},
        {[] { Send(LocationSuccessSignal{}); }, {"won"}},
        {[] { Send(ChangeLocationSignal{.LocationId = Map}); }, {}},
    };
    NoteResults();
    for (const Ending& ending : endings) {
        Enter(Room);
        ending.End();
        // Taken after the ending, so a reward the ending itself booked is not mistaken for a late
        // one.
        const int pending = Pending().RecordsCount();
        Send(LocationSolvedSignal{});
        Send(LocationSuccessSignal{});
        Send(LocationTimeoutSignal{});
        Send(LocationFailedSignal{});
        EXPECT_EQ(TakeNotes(), ending.Heard);
        EXPECT_EQ(Pending().RecordsCount(), pending);
    }
    // Three attempts, one of them won.
    EXPECT_EQ(Location(Room).Progress(), 1);
}

TEST_F(LocationLife, WinsAreBookedBeforeOtherListenersAndSaved) {
    EXPECT_EQ(Location(Room).HintsMode(), 2);
    WinRoom();
    WinRoom();
    int levelHeard = -1;
    // This listener reads the level during the signal itself. Seeing 1 there proves that the win
    // was booked before the signal reached it.
    SignalsManager::Instance().AddListener<LocationSuccessSignal>(
        &Session(), [&](const auto&) { levelHeard = Location(Room).Level(); });
    WinRoom();
    EXPECT_EQ(levelHeard, 1);
    EXPECT_EQ(Location(Room).PreviousLevel(), 0);
    // The third win completes level 0, so the values before it are level 0 with two of three wins.
    EXPECT_FLOAT_EQ(Location(Room).PreviousLevelProgress(), 2.0f / 3);

    const int anomaly = Location(Room).Anomaly();
    Relaunch();
    EXPECT_EQ(Location(Room).Progress(), 3);
    EXPECT_EQ(Location(Room).Level(), 1);
    EXPECT_EQ(Location(Room).HintsMode(), 1);
    EXPECT_EQ(Location(Room).Anomaly(), anomaly);

    // One more win at the largest int must leave the progress there rather than wrap it to a
    // negative number.
    Location(Room).SetProgress(INT_MAX);
    WinRoom();
    EXPECT_EQ(Location(Room).Progress(), INT_MAX);
}

// The room lists the anomalies 1 (weight 0.5) and 2 (weight 1, from level 1), and no hints mode below level 1.
TEST_F(LocationLife, TheNextAnomalyFollowsFromTheProgressAmongThoseAllowed) {
    std::set<int> drawn;
    for (int progress = 1; progress <= 12; ++progress) {
        WinRoom();
        const bool isLevelled = progress >= 3;
        // The draw is seeded from the location and its progress, so the same progress gives the
        // same anomaly, also after a restart. The first number is drawn and dropped because the
        // anomaly is picked with the second; changing the order of draws changes every pick.
        Engine::Random expected(Room + progress);
        expected.Range(0.0f, 1.0f);
        // From progress 3 on both weights count, 0.5 + 1 = 1.5. A draw of 0.4 picks anomaly 1 and
        // one of 0.9 picks anomaly 2. Below that anomaly 1 is the only choice.
        EXPECT_EQ(Location(Room).Anomaly(), isLevelled && expected.Range(0.0f, 1.5f) > 0.5f ? 2 : 1) << progress;
        EXPECT_EQ(Location(Room).HintsMode(), isLevelled ? 1 : 2);
        drawn.insert(Location(Room).Anomaly());
    }
    EXPECT_THAT(drawn, ElementsAre(1, 2));
}

} // namespace
} // namespace Vesperlock::Tests
