/*
 * Checks the queue that works through scheduled instructions and the waits that signals end. A
 * listener notes the frame in which each marker signal arrives, so the recorded frames show both
 * order and timing.
 */
#include "General/Managers/ActionsManager.h"

#include "Engine/Core/Error.h"
#include "General/Signals/GameSignals.h"
#include "General/WaitInstructions/Delay.h"
#include "General/WaitInstructions/SendSignal.h"
#include "General/WaitInstructions/WaitForSignal.h"
#include "Support/EngineTest.h"

namespace Vesperlock::Tests {
namespace {

using testing::ElementsAre;

class ActionsManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto& object = NewObject();
        object.AddComponent<SignalsManager>();
        object.AddComponent<ActionsManager>();
        Bus().AddListener<QuestStateChangedSignal>(&object, [this](auto) { Frames.push_back(Engine::Time::Frame()); });
    }

    static SignalsManager& Bus() { return SignalsManager::Instance(); }
    static ActionsManager& Queue() { return ActionsManager::Instance(); }
    static void ScheduleMark() { Queue().Schedule(SendSignal(QuestStateChangedSignal{})); }

    std::vector<uint64_t> Frames;
};

TEST_F(ActionsManagerTest, FinishesOneInstructionPerFrame) {
    ScheduleMark();
    ScheduleMark();
    // The marks go out in frames 1 and 2, the delay ends in frame 5, and the last mark has to wait
    // for frame 6.
    Queue().Schedule(Delay(2.5f * FrameTime));
    ScheduleMark();
    Step(5);
    EXPECT_FALSE(Queue().IsFree());
    Step();
    EXPECT_TRUE(Queue().IsFree());
    EXPECT_THAT(Frames, ElementsAre(1, 2, 6));
}

TEST_F(ActionsManagerTest, AQueuedLocationChangeDropsTheRestButNotWhatItsHandlersSchedule) {
    // The change is sent in frame 1 and its handler queues one mark. The two marks queued earlier
    // are dropped, so frame 2 is the only one recorded.
    Bus().AddListener<ChangeLocationSignal>(&Queue(), [](auto) { ScheduleMark(); });
    Queue().Schedule(SendSignal(ChangeLocationSignal{.LocationId = 1}));
    ScheduleMark();
    ScheduleMark();
    Step(5);
    EXPECT_THAT(Frames, ElementsAre(2));
}

TEST_F(ActionsManagerTest, AnInstructionThatFailsIsAskedAgain) {
    Bus().AddListener<QuestStateChangedSignal>(&Queue(), [this](auto) {
        // The fixture's listener was added first and has already noted the frame, so this throws
        // on the first attempt and lets the second through.
        if (Frames.size() == 1) {
            throw Engine::Error("not yet");
        }
    });
    ScheduleMark();
    Step(3);
    EXPECT_THAT(Frames, ElementsAre(1, 2));
    EXPECT_EQ(TakeErrors().size(), 1);
}

Routine AwaitLoading(int* count) {
    co_await WaitForSignal<GameLoadedSignal>();
    ++*count;
}

TEST_F(ActionsManagerTest, OneSignalEndsEveryWaitMadeBeforeIt) {
    int count = 0;
    // Sent before any wait exists, so it must not end the later ones.
    Bus().Send(GameLoadedSignal{});
    Queue().StartRoutine(AwaitLoading(&count));
    Queue().StartRoutine(AwaitLoading(&count)).Stop();
    // Nothing polls this wait, yet the signal must still end it.
    WaitForSignal<GameLoadedSignal> unasked;
    Step(2);
    EXPECT_EQ(count, 0);
    Bus().Send(GameLoadedSignal{});
    Step();
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(unasked.IsWaiting());
}

} // namespace
} // namespace Vesperlock::Tests
