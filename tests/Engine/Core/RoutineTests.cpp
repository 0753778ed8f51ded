#include "Engine/Core/Error.h"
#include "Engine/Core/WaitInstruction.h"
#include "Support/EngineTest.h"

namespace Vesperlock::Tests {
namespace {

using namespace Engine;

struct Actor : Component {
    std::string* Log = nullptr;

    /// Notes each step, runs `between` after the first, and notes when its locals are released.
    Routine Act(std::function<void()> between = [] {}) {
        const std::shared_ptr<void> guard(nullptr, [log = Log](void*) { *log += "released "; });
        *Log += "one ";
        co_await NextFrame();
        between();
        *Log += "two ";
        co_await Seconds(0.04f);
        *Log += "three ";
    }

    Routine Follow(Actor* other, std::function<void()> between = [] {}) {
        co_await other->Act(between);
        co_await WaitWhile([] { return false; });
        *Log += "after ";
    }

    std::function<void()> Update;

    void OnUpdate() override {
        if (const auto once = std::exchange(Update, nullptr)) {
            once();
        }
    }
};

class RoutineTest : public EngineTest {
protected:
    Actor& NewActor() {
        auto& actor = NewObject("Actor").AddComponent<Actor>();
        actor.Log = &Log;
        return actor;
    }

    std::string Log;
};

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitAndGoesOnWhileDisabled) {
    auto& actor = NewActor();
    RoutineHandle routine;
    actor.Update = [&] {
        routine = actor.StartRoutine(actor.Follow(&actor));
        actor.SetEnabled(false);
    };
    Step();
    EXPECT_EQ(Log, "one ");
    Step(3);
    EXPECT_EQ(Log, "one two ");
    EXPECT_TRUE(routine.IsRunning());
    Step();
    EXPECT_EQ(Log, "one two three released after ");
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(RoutineTest, MayEndItsOwnOwnerAndThenStopsAtTheNextWait) {
    const std::function<void(Actor&)> endings[] = {
        [](Actor& actor) { actor.Owner().Destroy(); },
        [](Actor& actor) { actor.StopRoutines(); },
        [](Actor& actor) {
            actor.Owner().SetActive(false);
            actor.Owner().SetActive(true);
        },
    };
    for (const auto& end : endings) {
        Log.clear();
        auto& actor = NewActor();
        actor.StartRoutine(actor.Follow(&actor, [&] { end(actor); }));
        Step();
        EXPECT_EQ(Log, "one two released ");
        Step(10);
        EXPECT_EQ(Log, "one two released ");
    }
}

TEST_F(RoutineTest, EndsWhenTheObjectOfAnAwaitedRoutineIsGone) {
    auto& actor = NewActor();
    auto& other = NewActor();
    actor.StartRoutine(actor.Follow(&other));
    other.Owner().Destroy();
    Step(10);
    EXPECT_EQ(Log, "one two released ");
}

TEST_F(RoutineTest, AnErrorEndsTheWholeChainAndIsLoggedWithThePath) {
    auto& actor = NewActor();
    actor.StartRoutine(actor.Follow(&actor, [] { throw Error("broken"); }));
    Step(10);
    EXPECT_EQ(Log, "one released ");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Actor (Actor): broken"));
}

TEST_F(RoutineTest, IsReleasedWithTheApplicationAndDoesNotStartOnAnInactiveObject) {
    auto& actor = NewActor();
    actor.StartRoutine(actor.Act());
    auto& inactive = NewActor();
    inactive.Owner().SetActive(false);
    EXPECT_FALSE(inactive.StartRoutine(inactive.Act()).IsRunning());
    EXPECT_EQ(TakeErrors().size(), 1);
    Restart();
    EXPECT_EQ(Log, "one released ");
}

} // namespace
} // namespace Vesperlock::Tests
