/*
 * Checks the holds that pause the session, lock it or block its input. Each hold belongs to an
 * owner number, and a state lasts as long as any owner still holds it. Holds end by an explicit
 * call, with the object that owns them, or when a SessionHold is replaced or destroyed.
 */
#include "General/Data/SessionHold.h"
#include "General/RulesTest.h"
#include "General/WaitInstructions/WaitForFreeScreen.h"
#include "General/WaitInstructions/WaitWhileSessionLocked.h"

namespace Vesperlock::Tests {

namespace {

class Holder final : public Engine::Component {
public:
    Routine HoldForAMinute() {
        // The lock lives in the routine's frame, so it is released both when the minute is over
        // and when the routine is stopped early.
        const auto lock = SessionHold::Lock(Hash());
        co_await Seconds(60);
    }
};

class SessionTest : public RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        Start();
        // Listening begins after Start, so that only changes made by the test are counted.
        Session().OnLockedStateChanged.Add(&Session(), [this] { ++LockChanges; });
    }

    static GameSessionData& Session() { return GameSessionData::Current(); }

    int LockChanges = 0;
};

TEST_F(SessionTest, AHoldLastsUntilEveryOwnerHasLetGoOnce) {
    Session().Lock(7);
    Session().Lock(7);
    Session().Lock(9);
    Session().Pause(7);
    // One Unlock undoes both locks of owner 7, and only owner 9 still holds the session.
    Session().Unlock(7);
    EXPECT_TRUE(WaitWhileSessionLocked().IsWaiting());

    Session().Unlock(9);
    EXPECT_FALSE(WaitWhileSessionLocked().IsWaiting());
    EXPECT_TRUE(WaitForFreeScreen().IsWaiting());
    // Three locks and two unlocks are each announced, even where the session stays locked. The
    // pause is not counted.
    EXPECT_EQ(LockChanges, 5);

    Session().Resume(7);
    EXPECT_FALSE(WaitForFreeScreen().IsWaiting());
}

TEST_F(SessionTest, HoldsEndWithTheirOwnerAndNoOthers) {
    Engine::SceneObject& object = NewObject();
    const int hash = object.AddComponent<Holder>().Hash();
    object.AddComponent<Holder>();
    Session().Pause(hash);
    Session().Lock(hash);
    Session().LockInput(hash);
    Session().LockInput(2000);
    // Deactivating the object does not end holds taken directly on the session. Only its
    // destruction does, and owner 2000 is not affected by that.
    object.SetActive(false);
    EXPECT_TRUE(Session().Locked());

    Engine::World::Current().Destroy(object);
    Step();

    EXPECT_FALSE(Session().Paused() || Session().Locked());
    EXPECT_EQ(LockChanges, 2);
    EXPECT_TRUE(Session().BlockAnyInput());
    Session().UnlockInput(2000);
    EXPECT_FALSE(Session().BlockAnyInput());
}

TEST_F(SessionTest, AStoppedRoutineLetsGoOfItsHold) {
    auto& holder = NewObject().AddComponent<Holder>();
    holder.StartRoutine(holder.HoldForAMinute());
    EXPECT_TRUE(Session().Locked());

    holder.Owner().SetActive(false);

    EXPECT_FALSE(Session().Locked());
}

TEST_F(SessionTest, AScopedHoldCanBeMovedRenewedAndOutliveTheGame) {
    SessionHold hold = SessionHold::Pause(1);
    // The new pause is taken before the old one is let go, both for owner 1. The release must not
    // take the new hold with it.
    hold = SessionHold::Pause(1);
    EXPECT_TRUE(Session().Paused());

    hold = SessionHold::LockInput(1);
    const SessionHold moved = std::move(hold);
    // Clearing the hold that was moved from must not release the input lock, which now belongs to
    // moved.
    hold = {};
    EXPECT_FALSE(Session().Paused());
    EXPECT_TRUE(Session().BlockAnyInput());

    // The remaining hold is destroyed only after this, when the game it was taken in has already
    // ended.
    Restart();
}

} // namespace

} // namespace Vesperlock::Tests
