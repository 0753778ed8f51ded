/*
 * Follows a booster from its activation, paid for in gems, through its effect and cool-down back
 * to idle, and checks that leaving a location cuts this short. Time passes only through Wait, so
 * the tests can look just before and just after the cool-down ends. The last test checks a system
 * that adds time to the active location.
 */
#include "General/Data/Collections/BoostersCollection.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Extensions/BoostersExtensions.h"
#include "General/RulesTest.h"
#include "General/Signals/GameSignals.h"

namespace Vesperlock::Tests {

namespace {

class BoosterTest : public RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        Content.Write("records/boosters.yaml", R"(
Bomb: !BoosterData {id: 1, name: Bomb, requirement: {itemId: 2, count: 3}}
Clock: !ExtraTimeBoosterData {id: 2, name: Clock, requirement: {itemId: 2, count: 1}, extraTime: 30})");
        Start();
    }

    static BoosterData& Bomb() { return *BoostersCollection::Instance().GetBoosterById(1); }
};

TEST_F(BoosterTest, TheCoolDownRunsOnlyOnceTheEffectHasCompleted) {
    ASSERT_TRUE(BoostersExtensions::Activate(Bomb()));
    // Longer than the whole cool-down of about 10 s, which shows that time spent in Active does
    // not count towards it.
    Wait(15);
    EXPECT_EQ(Bomb().State(), BoosterState::Active);

    Bomb().SetState(BoosterState::Completed);
    // At 9.9 s the cool-down still runs; at 10.1 s it is over.
    Wait(9.9f);
    EXPECT_EQ(Bomb().State(), BoosterState::Completed);
    Wait(0.2f);
    EXPECT_EQ(Bomb().State(), BoosterState::Idle);

    // Two gems are left after the first payment of 3, too few for another. The refused call takes
    // nothing and leaves the state alone.
    EXPECT_FALSE(BoostersExtensions::Activate(Bomb()));
    EXPECT_EQ(Bomb().State(), BoosterState::Idle);
    EXPECT_EQ(Item(Gems).Count(), 2);
}

TEST_F(BoosterTest, LeavingTheLocationEndsAnEffectThatWasCutOff) {
    BoostersExtensions::Activate(Bomb());
    std::vector<BoosterState> seen;
    Bomb().OnStateChanged.Add(&Bomb(), [&] { seen.push_back(Bomb().State()); });

    Send(ChangeLocationSignal{.LocationId = Map});

    // The state goes straight from Active to Idle without passing Completed, so no cool-down
    // follows.
    EXPECT_THAT(seen, testing::ElementsAre(BoosterState::Idle));
    EXPECT_EQ(Bomb().Timer(), 0);
}

TEST_F(BoosterTest, OnlyTheExtraTimeBoosterAddsTime) {
    LoadScene("- {name: Clock, ExtraTimeBoosterSystem: {boosterId: 2}}");
    // No location is active yet, and the error reaches the sender.
    EXPECT_THROW(Send(UseBoosterSignal{.BoosterId = 2}), std::runtime_error);
    Enter(Room);

    for (const int id : {1, 2, 2}) {
        Send(UseBoosterSignal{.BoosterId = id});
    }

    // Booster 1 adds nothing and booster 2 adds 30 twice, so 180 becomes 240.
    EXPECT_EQ(LocationsCollection::Instance().ActiveLocation()->Timer(), 180 + 2 * 30);
}

} // namespace

} // namespace Vesperlock::Tests
