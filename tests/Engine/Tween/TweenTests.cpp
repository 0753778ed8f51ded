/*
 * Runs tweens against the test clock and checks values at chosen moments, the order of callbacks
 * and what happens when objects die on the way. The fixture keeps two objects apart: Target is
 * what gets moved, and Owner is what callbacks and sequences belong to, so either can be destroyed
 * without the other. Callbacks add words to Log, which shows in one comparison which of them ran,
 * how often and in what order.
 */
#include "Engine/Core/Error.h"
#include "Engine/Tween/Tweens.h"
#include "Support/EngineTest.h"
#include "Support/Near.h"

namespace Vesperlock::Tests {
namespace {

using namespace Engine;

class TweenTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Owner = &NewObject("Owner");
        Target = &NewObject("Target").Transform();
    }

    // Linear easing is set here because the default is curved; with it, the expected positions are
    // simple fractions of the way.
    Tween MoveTo(float x, float duration) const {
        return Tweens::LocalMove(*Target, {x, 0, 0}, duration).SetEase(Ease::Linear);
    }

    // The text is captured by value, since the callback runs long after the argument is gone.
    Tween::Callback Note(const std::string& text) {
        return [this, text] { Log += text + " "; };
    }

    SceneObject* Owner = nullptr;
    Transform* Target = nullptr;
    std::string Log;
};

TEST(EaseTest, CurvesHaveTheirKnownValues) {
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::Linear, 0.3f, 0.3f},       {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::OutCubic, 0.5f, 0.875f},   {Ease::InOutQuart, 0.25f, 0.0312f}, {Ease::InOutSine, 0.75f, 0.8536f},
        {Ease::InExpo, 0.5f, 0.0312f},    {Ease::OutBack, 0.5f, 1.0877f},     {Ease::InOutBack, 0.25f, -0.0997f},
        {Ease::OutBounce, 0.5f, 0.7656f}, {Ease::InBounce, 0.1f, 0.0119f},    {Ease::InOutFlash, 0.5f, 0.5f},
    };
    // The expected values are rounded to four places, hence the tolerance. InExpo at 0.5, for one,
    // is 2 to the power of -5, or 0.03125.
    for (const auto& [ease, time, value] : cases) {
        EXPECT_NEAR(Evaluate(ease, time), value, 0.0002f) << static_cast<int>(ease);
    }
}

TEST_F(TweenTest, ReadsItsStartValueAfterTheDelayAndRunsOnAnInactiveTarget) {
    Tweens::LocalMove(*Target, {10, 0, 0}, 1)
        .SetDelay(0.5f)
        .OnStart(Owner, Note("start"))
        .OnComplete(Owner, Note("end"));
    Wait(0.4f);
    Target->SetLocalPosition({2, 0, 0});
    Target->Owner().SetActive(false);
    Wait(0.6f);
    // Half of the movement's time has passed, and the default easing is three quarters of the way
    // by then: 2 + 8 * 0.75 = 8. A start value read before the delay would give 7.5.
    EXPECT_THAT(Target->LocalPosition(), IsNear(8, 0));
    Wait(1);
    EXPECT_EQ(Target->LocalPosition().x, 10);
    EXPECT_EQ(Log, "start end ");
}

TEST_F(TweenTest, ASequencePlaysItsMembersOnOneTimeLine) {
    // The move takes 0 to 0.5 and the joined scaling 0 to 1. What is appended next starts after
    // the longer of them, so the pause ends at 1.5, where the callback runs, and the last move
    // ends at 2.5.
    Tweens::Sequence(Owner)
        .Append(MoveTo(10, 0.5f))
        .Join(Tweens::Scale(*Target, 3, 1).SetEase(Ease::Linear).OnComplete(Owner, Note("scaled")))
        .AppendInterval(0.5f)
        .AppendCallback(Owner, Note("callback"))
        .Append(MoveTo(20, 1))
        .OnComplete(Owner, Note("end"));
    Wait(0.25f);
    EXPECT_THAT(Target->LocalPosition(), IsNear(5, 0));
    EXPECT_THAT(Target->LocalScale(), IsNear(1.5f, 1.5f));
    Wait(1.15f);
    EXPECT_EQ(Log, "scaled ");
    Wait(0.6f);
    EXPECT_THAT(Target->LocalPosition(), IsNear(15, 0));
    Wait(0.6f);
    EXPECT_EQ(Log, "scaled callback end ");
}

TEST_F(TweenTest, LoopsRestartFromTheFirstStartValue) {
    const Tween endless =
        Tweens::Sequence(Owner).Append(MoveTo(10, 0.5f)).Append(MoveTo(4, 0.5f)).SetLoops(Tween::Forever);
    const Tween twice = Tweens::Rotate(*Target, {0, 0, 720}, 1).SetEase(Ease::Linear).SetLoops(2);
    Wait(1.75f);
    // At 1.75 the second round is 0.75 in, halfway from 10 to 4. The turning is also in its second
    // round, at 0.75 * 720 = 540.
    EXPECT_THAT(Target->LocalPosition(), IsNear(7, 0));
    EXPECT_NEAR(Target->LocalRotation(), 540, 0.01f);
    Wait(3.5f);
    // At 5.25 the first move is half done. It reads 5 since it started from 0 again; from the 4
    // where the last round ended it would read 7.
    EXPECT_THAT(Target->LocalPosition(), IsNear(5, 0));
    EXPECT_TRUE(endless.IsActive());
    EXPECT_FALSE(twice.IsActive());
}

TEST_F(TweenTest, KillStopsWhereItIsAndCompleteJumpsToTheEnd) {
    MoveTo(10, 1).OnComplete(Owner, Note("killed"));
    Wait(0.5f);
    Tweens::Kill(*Target);
    Wait(1);
    EXPECT_THAT(Target->LocalPosition(), IsNear(5, 0));

    // SetTarget ties the whole sequence to the object, so that Complete finds it by its target.
    Tweens::Sequence(Owner).Append(MoveTo(1, 1)).Append(MoveTo(2, 1)).SetTarget(*Target).OnComplete(Owner, Note("end"));
    Tweens::Complete(*Target);
    EXPECT_EQ(Target->LocalPosition().x, 2);
    Wait(3);
    EXPECT_EQ(Log, "end ");
}

TEST_F(TweenTest, PunchAndShakeSwingOutAndComeBack) {
    Target->SetLocalPosition({1, 1, 0});
    Tweens::PunchPosition(*Target, {0, -2, 0}, 1, 4, 0.5f);
    Wait(0.25f);
    EXPECT_THAT(Target->LocalPosition(), IsNear(1, -1));
    Wait(0.25f);
    // The second swing goes the other way with three quarters of the strength, halved by the
    // elasticity: 1 + 2 * 0.75 * 0.5 = 1.75.
    EXPECT_THAT(Target->LocalPosition(), IsNear(1, 1.75f));
    Wait(0.6f);

    Tweens::ShakePosition(*Target, 1, 0.5f);
    Wait(0.1f);
    EXPECT_NEAR(glm::distance(Target->LocalPosition(), {1, 1, 0}), 0.5f, 0.01f);
    Wait(1);
    // Compared exactly, so that repeated shakes cannot make an object drift.
    EXPECT_EQ(Target->LocalPosition(), Vector3(1, 1, 0));
}

TEST_F(TweenTest, NeitherATargetNorACallbacksOwnerIsUsedAfterItsEnd) {
    auto& survivor = NewObject();
    MoveTo(10, 1).OnUpdate(Owner, [&] { Target->Owner().Destroy(); }).OnComplete(Owner, Note("dead target"));
    // The target dies on the first update, yet the sequence still runs to its end at 0.4 and then
    // destroys Owner. The scaling lasts until 1 and must finish on its living target, but without
    // its callback.
    Tweens::Sequence(Owner).Append(MoveTo(1, 0.2f)).Append(MoveTo(2, 0.2f)).OnComplete(Owner, [&] {
        Log += "sequence ";
        Owner->Destroy();
    });
    Tweens::Scale(survivor.Transform(), 2, 1).OnComplete(Owner, Note("dead owner"));
    Wait(2);
    EXPECT_EQ(Log, "sequence ");
    EXPECT_EQ(survivor.Transform().LocalScale().x, 2);
}

TEST_F(TweenTest, CallbacksMayKillStartAndFail) {
    MoveTo(1, 0).OnComplete(Owner, [&] {
        Tweens::Kill(*Target);
        // Starting many tweens from inside a callback checks that the running update bears its own
        // list growing.
        for (int i = 0; i < 100; ++i) {
            MoveTo(7, 0.1f);
        }
        throw Error("broken");
    });
    // This one is also due at once, but the callback before it kills it, so it must neither move
    // the target nor write to the log.
    MoveTo(3, 0).OnComplete(Owner, Note("killed"));
    Wait(1);
    EXPECT_EQ(Target->LocalPosition().x, 7);
    EXPECT_EQ(Log, "");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Owner: broken"));
}

// The tween is taken by value so that it lives in the coroutine's own frame; the log is a pointer
// and must outlive the routine.
Routine Await(Tween tween, std::string* log) {
    co_await tween;
    *log += "resumed ";
}

TEST_F(TweenTest, ARoutineGoesOnWhenItsTweenCompletesOrIsKilled) {
    auto& component = Owner->AddComponent<Component>();
    component.StartRoutine(Await(MoveTo(1, 0.1f), &Log));
    component.StartRoutine(Await(MoveTo(1, 9), &Log));
    Wait(0.2f);
    EXPECT_EQ(Log, "resumed ");
    Tweens::Kill(*Target);
    // The killed tween's routine is given one step to go on.
    Step();
    EXPECT_EQ(Log, "resumed resumed ");
}

} // namespace
} // namespace Vesperlock::Tests
