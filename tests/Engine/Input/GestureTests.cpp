/*
 * Plays fingers, wheel, back button and typed text into the input, frame by frame, and checks what
 * the gesture recognizers make of them. A test registers its recognizers through the fixture,
 * which keeps one shared log of where gestures begin and end. Reading the log empties it, so each
 * check sees what happened since the last one. Input takes effect when a frame is stepped, so
 * calls made directly on the input need a step after them before their outcome shows.
 */
#include "Engine/Core/Time.h"
#include "Engine/Input/Gestures.h"
#include "Engine/Input/PanRecognizer.h"
#include "Engine/Input/PinchRecognizer.h"
#include "Engine/Input/SwipeRecognizer.h"
#include "Engine/Input/TapRecognizer.h"
#include "Engine/Render/Screen.h"
#include "Engine/UI/Image.h"
#include "Support/InterfaceTest.h"
#include "Support/Near.h"

namespace Vesperlock::Tests {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

class GestureTest : public InterfaceTest {
protected:
    /// Notes its beginnings as "name(" and its ends as "name)".
    void Watch(GestureRecognizer& recognizer, const std::string& name) {
        Gestures::Current().Add(recognizer);
        // The capture by value copies the name, which the handler needs after this call has
        // returned.
        recognizer.OnStateChanged.Add(&recognizer, [=, this](GestureState state) {
            // Executing is left out of the log, so a drag over many frames still gives two
            // entries.
            if (state != GestureState::Executing) {
                _events.push_back(name + (state == GestureState::Began ? "(" : ")"));
            }
        });
    }

    std::vector<std::string> Events() { return std::exchange(_events, {}); }

private:
    std::vector<std::string> _events;
};

TEST_F(GestureTest, InputIsReadByTheNextFrameAndKeepsTouchesWellFormed) {
    Input& input = Input::Current();
    std::vector<TouchPhase> phases;
    input.OnTouch.Add(&input, [&](const Touch& touch) { phases.push_back(touch.Phase); });
    // The move and the second lift have no finger down and are dropped. The second press of a
    // finger already down becomes Cancel and Down, and the lift at a new place becomes Move and
    // Up.
    input.FingerMove(1, {5, 5});
    input.FingerDown(1, {0, 0});
    input.FingerDown(1, {1, 1});
    input.FingerUp(1, {2, 2});
    input.FingerUp(1, {2, 2});
    input.PressBack();
    input.TypeText("я");
    EXPECT_FALSE(input.BackWentDown());

    Step();
    using enum TouchPhase;
    EXPECT_THAT(phases, ElementsAre(Down, Cancel, Down, Move, Up));
    EXPECT_TRUE(input.BackWentDown());
    EXPECT_THAT(input.Keystrokes(), ElementsAre(testing::Field(&Keystroke::Text, "я")));
    Step();
    // A press of the back button and typed text last for a single frame.
    EXPECT_FALSE(input.BackWentDown());
    EXPECT_THAT(input.Keystrokes(), IsEmpty());
}

TEST_F(GestureTest, ATapIsShortNearAndAlone) {
    TapRecognizer tap;
    // With this on, a press already logs "tap(", which the loop drains before it acts. What is
    // left after the lift is then one entry for a tap and none for a failure.
    tap.ReportsBegan = true;
    Watch(tap, "tap");
    // A move of 25 pixels passes and one of 35 fails, even when the finger comes back. On the
    // screen of 1200 pixels 50 pass, so the tolerance grows with the screen.
    const std::vector<std::pair<std::function<void()>, bool>> cases{
        {[&] { MoveTo({125, 100}); }, true},
        {[&] { MoveTo({135, 100}), MoveTo({100, 100}); }, false},
        {[&] { Screen::Current().SetSize({1200, 1200}), MoveTo({150, 100}); }, true},
        {[&] { Wait(0.5f); }, false},
        {[&] { Input::Current().CancelFingers(); }, false},
        {[&] { Press({300, 300}, 1); }, false},
    };
    for (const auto& [meanwhile, isTap] : cases) {
        Press({100, 100});
        EXPECT_THAT(Events(), ElementsAre("tap("));
        meanwhile();
        Lift();
        EXPECT_EQ(Events().size(), isTap ? 1 : 0);
    }
}

TEST_F(GestureTest, WhatFollowsAPanStaysUnderTheFinger) {
    PanRecognizer pan;
    Watch(pan, "pan");
    Vector2 follower(100, 100);
    // This is a second handler under the same key as the one from Watch, and both run. Summing
    // velocity times frame time must give back the finger's path, including the 10 pixels moved
    // before the pan began.
    pan.OnStateChanged.Add(&pan, [&](GestureState state) {
        follower += state == GestureState::Executing ? pan.Velocity() * Time::Delta() : Vector2(0);
    });
    Press({100, 100});
    MoveTo({110, 100}, 3);
    EXPECT_THAT(Events(), IsEmpty());
    MoveTo({200, 150}, 7);
    EXPECT_THAT(follower, IsNear(200, 150));
    Step();
    EXPECT_THAT(pan.Velocity(), IsNear(0, 0));

    // The lift comes 30 pixels further on, and that last move must still reach the follower before
    // the pan ends.
    Input::Current().FingerUp(0, {230, 150});
    Step();
    EXPECT_THAT(follower, IsNear(230, 150));
    EXPECT_THAT(pan.StartPoint(), IsNear(100, 100));
    EXPECT_THAT(Events(), ElementsAre("pan(", "pan)"));
}

TEST_F(GestureTest, APanKeepsItsSwingAtTheLiftAndEndsHoweverItIsCutShort) {
    PanRecognizer pan;
    Watch(pan, "pan");
    // Removal has to stay last, since the pan is not added again for a later round.
    const std::vector<std::function<void()>> endings{
        [&] { Lift(); },
        [&] { Input::Current().CancelFingers(), Step(); },
        [&] { Press({500, 500}, 1), Input::Current().CancelFingers(); },
        [&] { Gestures::Current().Remove(pan); },
    };
    for (const auto& end : endings) {
        Press({100, 100});
        MoveTo({200, 100}, 5);
        end();
        EXPECT_THAT(Events(), ElementsAre("pan(", "pan)"));
        // 100 pixels in 5 frames are 20 a frame, or 1200 a second at 60 frames a second. The end
        // of the pan must not reset this.
        EXPECT_NEAR(pan.Velocity().x, 1200, 1);
    }
}

TEST_F(GestureTest, PinchStepsMultiplyToTheWholeAndTheWheelPinchesToo) {
    PinchRecognizer pinch;
    Watch(pinch, "pinch");
    float scale = 1;
    pinch.OnStateChanged.Add(
        &pinch, [&](GestureState state) { scale *= state == GestureState::Executing ? pinch.ScaleMultiplier() : 1; });
    Press({300, 300});
    Press({200, 300}, 1);
    // The fingers go from 100 to 300 pixels apart, so the product of the steps must be 3, whatever
    // the number of frames.
    MoveTo({500, 300}, 40);
    Input::Current().CancelFingers();
    Step();
    EXPECT_NEAR(scale, 3, 0.001);
    EXPECT_THAT(Events(), ElementsAre("pinch(", "pinch)"));

    // The wheel works without fingers: one turn back multiplies by 5/6, which takes 3 to 2.5.
    Input::Current().TurnWheel(-1, {10, 10});
    Step();
    EXPECT_NEAR(scale, 2.5, 0.001);
}

TEST_F(GestureTest, ASwipeIsBriskStraightAndReportedOnceBeforeTheLift) {
    SwipeRecognizer swipe;
    swipe.MinDistance = 0.5f;
    swipe.MinSpeed = 1;
    swipe.FailsOnDirectionChange = true;
    Watch(swipe, "swipe");
    // In order: too short, too slow, too diagonal, turning from right to down, and a good swipe
    // after a long rest, which must not count against its speed.
    const std::vector<std::pair<std::function<void()>, bool>> cases{
        {[&] { MoveTo({340, 300}, 2); }, false},
        {[&] { MoveTo({400, 300}, 120); }, false},
        {[&] { MoveTo({400, 390}, 10); }, false},
        {[&] { MoveTo({330, 300}, 3), MoveTo({330, 100}, 20); }, false},
        {[&] { Wait(2), MoveTo({310, 100}, 20); }, true},
    };
    for (const auto& [move, isSwipe] : cases) {
        Press({300, 300});
        move();
        // Counted before the lift, so the swipe has to be reported while the finger is still down.
        EXPECT_EQ(Events().size(), isSwipe ? 1 : 0);
        Lift();
    }
    // These read what the last case left behind, so the recognised swipe must stay at the end of
    // the list.
    EXPECT_LT(swipe.Velocity().y, -500);
    EXPECT_THAT(swipe.StartPoint(), IsNear(300, 300));
}

TEST_F(GestureTest, RecognizersRunTogetherOnlyWhenAllowed) {
    TapRecognizer tap;
    PanRecognizer pan;
    Watch(tap, "tap");
    Watch(pan, "pan");
    // 20 pixels are enough to start a pan yet still within the tolerance of a tap, so both
    // recognizers could claim the touch.
    const auto slip = [&] { Press({100, 100}), MoveTo({120, 100}), Lift(); };
    slip();
    EXPECT_THAT(Events(), ElementsAre("pan(", "pan)"));
    pan.AllowSimultaneous(tap);
    slip();
    EXPECT_THAT(Events(), ElementsAre("pan(", "tap)", "pan)"));
}

TEST_F(GestureTest, TouchesThatLandOnTheListedKindsAreLeftToTheInterface) {
    LoadCanvas(R"(
  - {name: Panel, rect: at(0, 0, 200, 200), Image: {}}
  - {name: Other, rect: at(100, 0, 300, 200), RawImage: {}}
)");
    Gestures::Current().LeaveToInterface<Image>();
    PanRecognizer pan;
    PinchRecognizer pinch;
    Watch(pan, "pan");
    Watch(pinch, "pinch");
    Input::Current().TurnWheel(1, {50, 50});
    // The press decides: this one starts on the Image and is ignored to its end, while the next
    // starts beside it and keeps its pan even when it moves over the Image.
    Press({150, 50}), MoveTo({500, 500}), Lift();
    EXPECT_THAT(Events(), IsEmpty());
    Press({300, 50}), MoveTo({50, 50}), Lift();
    EXPECT_THAT(Events(), ElementsAre("pan(", "pan)"));

    // A tap lifted over the interface, which may have opened under the finger, is no tap.
    Gestures::Current().Remove(pan);
    TapRecognizer tap;
    Watch(tap, "tap");
    // The 15 pixels alone would still be a tap; it fails because 195 lies on the panel, which
    // reaches to 200.
    Press({210, 50}), MoveTo({195, 50}), Lift();
    EXPECT_THAT(Events(), IsEmpty());
    Press({210, 50}), Lift();
    EXPECT_THAT(Events(), ElementsAre("tap)"));
}

} // namespace
} // namespace Vesperlock::Tests
