/*
 * Drives scroll views with simulated touches and checks where their content ends up. Load builds
 * the same pair of nested lists for each test; presses, moves and lifts then pass through the
 * input system, and Offset reads how far the content has moved. Offsets grow as the list scrolls
 * towards its end, from 0 to 2000 - 400 = 1600.
 */
#include "Engine/Core/RectTransform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ScrollView.h"
#include "Support/InterfaceTest.h"
#include "Support/Near.h"

namespace Vesperlock::Tests {
namespace {

using namespace Engine;

class ScrollViewTest : public InterfaceTest {
protected:
    /// A list 2000 long in a viewport of 400, with a button and a sideways list at its top.
    ScrollView& Load(const std::string& settings = "") {
        LoadCanvas(R"(
  - name: List
    rect: at(0, 0, 400, 400)
    Image: {}
    ScrollView: {content: Rows, )" +
                   settings + R"(}
    children:
    - name: Rows
      rect: {anchor: [0, 1], pivot: [0, 1], size: [900, 2000]}
      children:
      - {name: Button, rect: at(0, 1900, 400, 100), Image: {}, Button: {}}
      - name: Strip
        rect: at(0, 1800, 400, 100)
        ScrollView: {content: Cards, horizontal: true, vertical: false}
        children: [{name: Cards, rect: at(0, 0, 900, 100), Image: {}}]
)");
        return Find<ScrollView>("List");
    }

    static Vector2 Offset(std::string_view list = "List") {
        return Find<ScrollView>(list).Content().AnchoredPosition();
    }
};

TEST_F(ScrollViewTest, FollowsTheFingerCoastsAndComesToRest) {
    ScrollView& list = Load();
    std::string events;
    list.OnDragBegan.Add(&list, [&] { events += "("; });
    list.OnDragEnded.Add(&list, [&] { events += ")"; });
    list.OnValueChanged.Add(&list, [&](Vector2) { events += "."; });

    Press({200, 50}), MoveTo({150, 200}, 5);
    EXPECT_THAT(Offset(), IsNear(0, 150));
    Lift();
    // One change is reported for each of the five moves. The last dot comes after the end of the
    // drag, from the first frame of coasting.
    EXPECT_EQ(events, "(.....).");
    EXPECT_NEAR(list.Velocity().y, 1700, 200);
    Wait(3);
    EXPECT_NEAR(Offset().y, 800, 100);
    events.clear();
    Step(5);
    // A list that has come to rest must fall silent rather than go on reporting tiny changes.
    EXPECT_EQ(events, "");
    EXPECT_THAT(list.Velocity(), IsNear(0, 0));
}

TEST_F(ScrollViewTest, ATouchOrARestBeforeTheLiftStopsIt) {
    Load();
    // Holding still for 0.3 seconds before the lift uses up the speed, so nothing is left to coast
    // on.
    Press({200, 50}), MoveTo({200, 200}, 5), Wait(0.3f), Lift(), Wait(1);
    EXPECT_NEAR(Offset().y, 150, 1);

    Press({200, 50}), MoveTo({200, 200}, 5), Lift();
    const float caught = Offset().y;
    Tap({200, 50}), Wait(1);
    EXPECT_EQ(Offset().y, caught);
}

TEST_F(ScrollViewTest, ElasticEndsGiveAndSpringBack) {
    ScrollView& list = Load();
    Press({200, 150}), MoveTo({200, 50}, 5);
    // Past the end the content follows less than half of the finger's way: 100 down moves it only
    // about 45.
    EXPECT_NEAR(Offset().y, -45, 10);
    Lift(), Wait(1);
    EXPECT_THAT(Offset(), IsNear(0, 0));

    list.SetNormalizedPosition({0, 0.1f});
    // Normalized positions count from the bottom, so 0.1 lies at 0.9 * 1600 = 1440. The flick
    // below then carries the list past 1600 before it springs back to 0.
    EXPECT_THAT(Offset(), IsNear(0, 1440));
    Press({200, 50}), MoveTo({200, 150}, 2), Lift(), Step(4);
    EXPECT_GT(Offset().y, 1610);
    Wait(1);
    EXPECT_THAT(list.NormalizedPosition(), IsNear(0, 0));
}

TEST_F(ScrollViewTest, ClampedEndsHoldAndShrunkContentComesBackIntoView) {
    ScrollView& list = Load("ends: Clamped, inertia: false");
    Press({200, 150}), MoveTo({200, 50}, 5);
    EXPECT_THAT(Offset(), IsNear(0, 0));
    MoveTo({200, 450}, 5), Lift(), Wait(1);
    // The finger is measured from where it was pressed, not from where the list hit its end: 450 -
    // 150 = 300, although it has just travelled 400.
    EXPECT_THAT(Offset(), IsNear(0, 300));

    list.SetEnabled(false);
    list.Content().SetSize({400, 100});
    Step();
    // Content now shorter than the viewport is left where it is while the view is disabled. Only
    // the enabled view brings it back.
    EXPECT_THAT(Offset(), IsNear(0, 300));
    list.SetEnabled(true);
    Step();
    Press({200, 150}), MoveTo({200, 50}, 5);
    EXPECT_THAT(Offset(), IsNear(0, 0));
}

TEST_F(ScrollViewTest, ADragCancelsAPressButASlipDoesNot) {
    ScrollView& list = Load();
    int clicks = 0;
    Find<Button>("Button").OnClick.Add(&list, [&] { ++clicks; });
    Press({200, 320}), MoveTo({200, 330}), Lift();
    EXPECT_EQ(clicks, 1);
    // The finger is still over the button at 350, so it is the drag that costs the click, not
    // leaving the button.
    Press({200, 320}), MoveTo({200, 350}), Lift();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, TheDirectionChoosesBetweenNestedLists) {
    Load();
    // The drag starts on the strip and goes mainly sideways, so the strip takes all of it and the
    // list ignores the 10 upward. Below, a mainly upward drag from the same point goes to the
    // list.
    Press({200, 250}), MoveTo({100, 260}, 4);
    EXPECT_THAT(Offset("Strip"), IsNear(-100, 0));
    EXPECT_THAT(Offset(), IsNear(0, 0));
    Lift();
    Press({200, 250}), MoveTo({190, 350}, 4);
    EXPECT_THAT(Offset(), IsNear(0, 100));
}

} // namespace
} // namespace Vesperlock::Tests
