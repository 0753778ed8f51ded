/*
 * Checks the rules of play in a room: how the search list refills, what a find sounds like, when
 * the room is won and what misses cost. A preset gives every test the same seven objects, so they
 * can be addressed by index. Tests set object states or add misses directly, then run frames for
 * the systems to react; a pause is given an id and lifted with the same one.
 */
#include "General/Signals/SoundSignals.h"
#include "HiddenObjects/Data/HiddenObjectsMissesCollection.h"
#include "HiddenObjects/RoomTest.h"

namespace Vesperlock::Tests {
namespace {

using HiddenObjects::HiddenObjectsMissesCollection;
using testing::HasSubstr;

/// Six objects to be found, listed four at a time.
class RoomRules : public RoomTest {
protected:
    void SetUp() override {
        // The base is set up first, since Play writes content and starts the game. V6 is the one
        // piece of scenery; the other six are searched in the order listed.
        RoomTest::SetUp();
        Play({{.Object = 0}, {.Object = 1}, {.Object = 2}, {.Object = 3}, {.Object = 4}, {.Object = 5}, {.Object = 6}},
             0, "{progress: 0, visiblePresenters: [V6], searchPresenters: [V0, V1, V2, V3, V4, V5]}");
    }

    static HiddenObjectData& Object(int index) {
        // The lookup result is dereferenced at once, so the index must be that of a placed object,
        // 0 to 6.
        return *HiddenObjectsCollection::Instance().GetHiddenObjectByName(fmt::format("Object.O{}", index));
    }

    static void AddMisses(int count) {
        auto& misses = HiddenObjectsMissesCollection::Instance();
        for (int miss = 0; miss < count; ++miss) {
            misses.Add(misses.Spawn());
        }
    }
};

TEST_F(RoomRules, ObjectsEnterTheListInPlacementOrderAsItHasRoomAndNotWhilePaused) {
    EXPECT_EQ(InState(HiddenObjectState::Search), (std::vector{&Object(0), &Object(1), &Object(2), &Object(3)}));
    // One find frees one place in the list of four, so object 4 moves up on the next frame and
    // object 5 goes on waiting.
    Object(1).SetState(HiddenObjectState::Found);
    Step();
    EXPECT_EQ(Object(4).State(), HiddenObjectState::Search);
    EXPECT_EQ(Object(5).State(), HiddenObjectState::Queued);

    Session().Pause(1);
    Object(2).SetState(HiddenObjectState::Found);
    Step(3);
    EXPECT_EQ(Object(5).State(), HiddenObjectState::Queued);
    Session().Resume(1);
    Step();
    EXPECT_EQ(Object(5).State(), HiddenObjectState::Search);
}

TEST_F(RoomRules, TheFoundSoundRisesAndTheLastLandingWinsTheRoom) {
    const SignalLog<PlaySoundSignal> sounds;
    const SignalLog<LocationSuccessSignal> successes;
    for (int i = 0; i < 6; ++i) {
        Object(i).SetState(HiddenObjectState::Found);
        // The frame lets the next queued object into the list before the loop marks it found.
        Step();
    }
    ASSERT_EQ(sounds.Count(), 6);
    // The pitch is 1 plus the found share of the six times the 0.4 from the room records: 1/6
    // gives about 1.067 and 6/6 gives 1.4.
    EXPECT_FLOAT_EQ(sounds.All[0].Pitch, 1 / 6.0f * 0.4f + 1);
    EXPECT_FLOAT_EQ(sounds.All[5].Pitch, 1.4f);
    EXPECT_TRUE(sounds.All[5].OverridePitch);

    // Scenery never holds the win back, but a flight that has not landed does.
    for (int i = 0; i < 5; ++i) {
        Object(i).SetState(HiddenObjectState::Removed);
    }
    EXPECT_EQ(successes.Count(), 0);
    // Object 6 is still Active here, and the win is sent from within this state change, with no
    // frame in between.
    Object(5).SetState(HiddenObjectState::Removed);
    EXPECT_EQ(successes.Count(), 1);
}

TEST_F(RoomRules, FourLiveMissesCostFifteenSecondsButNotWhilePaused) {
    Room().SetTimer(60);
    AddMisses(3);
    Step();
    // The clock itself runs during a frame, hence the tolerance; three misses cost nothing yet.
    EXPECT_NEAR(Room().Timer(), 60, 0.1);

    Session().Pause(1);
    AddMisses(1);
    Step();
    // The fourth miss is kept, not charged, so the penalty falls due on the first frame after the
    // pause.
    EXPECT_EQ(HiddenObjectsMissesCollection::Instance().RecordsCount(), 4);
    EXPECT_EQ(Room().Timer(), 60);
    Session().Resume(1);
    Step();
    EXPECT_EQ(HiddenObjectsMissesCollection::Instance().RecordsCount(), 0);
    // The penalty takes 15 from 60 and clears the four misses, so they cannot be charged twice.
    EXPECT_NEAR(Room().Timer(), 45, 0.1);

    Room().SetTimer(10);
    AddMisses(4);
    Step();
    // Ten seconds less fifteen stops at zero and does not go negative.
    EXPECT_EQ(Room().Timer(), 0);
}

TEST_F(RoomRules, AMissEndsOnlyItsOwnRecordAfterAPenalty) {
    auto& misses = HiddenObjectsMissesCollection::Instance();
    HiddenObjects::HiddenObjectsMissData* older = misses.Spawn();
    misses.Add(older);
    misses.DeleteLive();
    HiddenObjects::HiddenObjectsMissData* newer = misses.Spawn();
    misses.Add(newer);
    EXPECT_NE(newer, older);

    // The older record was already deleted by DeleteLive. Releasing it late must leave the newer
    // one counted, which is why the two may not be the same object.
    misses.Release(older);
    EXPECT_EQ(misses.RecordsCount(), 1);
    misses.Release(newer);
    EXPECT_EQ(misses.RecordsCount(), 0);
}

TEST_F(RoomRules, AnObjectPlacedTwiceIsRefused) {
    // Object 6 has been in the collection since SetUp, and the error has to name it.
    EXPECT_THAT([] { HiddenObjectsCollection::Instance().Add(&Object(6)); },
                testing::ThrowsMessage<Engine::Error>(HasSubstr("Object.O6")));
}

} // namespace
} // namespace Vesperlock::Tests
