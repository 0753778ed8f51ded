#include "Engine/Core/Error.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/RunState.h"
#include "Engine/Tween/Tweens.h"
#include "Support/EngineTest.h"
#include "Support/Probe.h"

namespace Vesperlock::Tests {
namespace {

using namespace Engine;
using testing::ElementsAre;

class LifeCycleTest : public EngineTest {
protected:
    Probe& Add(SceneObject& parent, std::string name, WakeBand band = WakeBand::Ordinary) {
        return parent.CreateChild(std::move(name)).AddComponent<Probe>(Log, band);
    }

    static SceneObject& InactiveObject() {
        auto& object = NewObject("Root");
        object.SetActive(false);
        return object;
    }

    std::string Take() { return std::exchange(Log, ""); }

    std::string Log;
};

TEST_F(LifeCycleTest, ComponentsWakeByBandThenInSceneOrderAndOnlyOnce) {
    auto& root = InactiveObject();
    Add(root, "last", WakeBand::Last);
    auto& a = Add(root, "a");
    Add(a.Owner(), "child").SetEnabled(false);
    Add(root, "first", WakeBand::First);
    Add(root, "off").Owner().SetActive(false);

    root.SetActive(true);
    EXPECT_EQ(Take(), "first.wake first.enable a.wake a.enable child.wake last.wake last.enable ");
    root.SetActive(false);
    EXPECT_EQ(Take(), "last.disable a.disable first.disable ");
    root.SetActive(true);
    EXPECT_EQ(Take(), "first.enable a.enable last.enable ");
}

TEST_F(LifeCycleTest, AComponentThatSwitchesItsObjectOffWhileWakingHoldsBackTheRest) {
    auto& root = InactiveObject();
    auto& a = Add(root, "a");
    Add(a.Owner(), "child");
    a.On["wake"] = [&] { a.Owner().SetActive(false); };
    root.SetActive(true);
    Step();
    EXPECT_EQ(Take(), "a.wake ");
    a.Owner().SetActive(true);
    EXPECT_EQ(Take(), "a.enable child.wake child.enable ");
}

Routine NoteNextFrame(std::string* log) {
    co_await NextFrame();
    *log += "routine ";
}

TEST_F(LifeCycleTest, AFrameRunsItsPhasesInOrderAndDestroysLast) {
    auto& a = Add(NewObject(), "a");
    const Handle<Probe> handle = &a;
    a.StartRoutine(NoteNextFrame(&Log));
    Tweens::Sequence(&a).AppendCallback(&a, [&] { Log += "tween "; });
    Application::Current().On(FramePhase::Input).Add(&a, [&] { Log += "input "; });
    a.Owner().Destroy();
    a.Owner().Parent()->Destroy();
    Take();

    EXPECT_TRUE(handle);
    Step(2);
    EXPECT_EQ(Take(), "input a.first a.update routine tween a.late a.disable a.destroy ");
    NewObject().AddComponent<Probe>(Log);
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->Hash(), Error);
}

TEST_F(LifeCycleTest, TheFirstFrameStepWaitsForAFrameInWhichTheComponentIsEnabled) {
    auto& a = Add(NewObject(), "a");
    a.SetEnabled(false);
    Step();
    a.SetEnabled(true);
    Step();
    a.SetEnabled(false);
    a.SetEnabled(true);
    Step();
    EXPECT_EQ(Take(), "a.wake a.enable a.disable a.enable a.first a.update a.late a.disable a.enable a.update a.late ");
}

TEST_F(LifeCycleTest, AnErrorEndsOnlyItsStepAndAFatalOneEndsTheRun) {
    auto& root = NewObject("Root");
    auto& a = Add(root, "a");
    Add(root, "b");
    a.On["update"] = [] { throw Error("broken"); };
    Step();
    EXPECT_THAT(Take(), testing::EndsWith("a.update b.update a.late b.late "));
    EXPECT_THAT(TakeErrors(), ElementsAre("Root/a (Probe): broken"));

    a.On["update"] = [] { throw FatalError("disk full"); };
    Step();
    EXPECT_EQ(Application::Current().Failure(), "disk full");
    EXPECT_FALSE(Application::Current().IsRunning());
}

TEST_F(LifeCycleTest, UnloadingASceneTakesAlongWhatWasMovedIntoIt) {
    auto& staying = Add(NewObject(), "staying");
    auto& moved = Add(staying.Owner(), "moved");
    moved.Owner().SetParent(NewObject());
    moved.On["destroy"] = [&] { staying.Owner().Destroy(); };
    std::vector<int> hashes;
    World::Current().OnComponentDestroyed.Add(&NewObject(), [&](int hash) { hashes.push_back(hash); });
    const std::vector expected{moved.Hash(), staying.Hash()};

    World::Current().Unload(*World::Current().Scenes()[1]);
    Step();
    EXPECT_THAT(Take(), testing::EndsWith("moved.disable moved.destroy staying.disable staying.destroy "));
    EXPECT_EQ(hashes, expected);
}

TEST_F(LifeCycleTest, PauseAndQuitAreAnnouncedOnce) {
    Add(NewObject(), "a");
    Take();
    auto& application = Application::Current();
    for (const bool paused : {true, true, false}) {
        application.SetPaused(paused);
    }
    application.Quit();
    application.Quit();
    Step();
    EXPECT_EQ(Take(), "a.pause a.resume a.quit ");
}

TEST_F(LifeCycleTest, ASecondApplicationStartsClean) {
    const auto run = [this] {
        Restart();
        Application::Current().Step(30);
        EXPECT_EQ(Time::Delta(), Application::MaxFrameTime);
        return std::tuple{NewObject().Hash(), ++RunState<int>(), Random::Shared().Range(0, 1 << 30), Time::Frame()};
    };
    EXPECT_EQ(run(), run());
}

TEST(RandomTest, ASeedGivesTheSameDrawsEverywhereAndWithinTheirRange) {
    Random random(42);
    EXPECT_THAT((std::array{random.Range(0, 1000), random.Range(0, 1000), random.Range(0, 1000)}),
                ElementsAre(761, 418, 448));
    std::map<int, int> counts;
    for (int i = 0; i < 300; ++i) {
        ++counts[random.Range(-1, 2)];
    }
    EXPECT_THAT(counts, ElementsAre(testing::Key(-1), testing::Key(0), testing::Key(1)));
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
}

} // namespace
} // namespace Vesperlock::Tests
