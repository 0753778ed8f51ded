/*
 * Presses, moves and lifts fingers over a canvas with two buttons and checks which touches become
 * clicks and how a button looks meanwhile. Both buttons report to one counter on the canvas, so a
 * touch that slips through to the button behind shows up as a wrong count. A click needs the press
 * and the lift to land on the same target, and most tests disturb something between the two.
 */
#include "Engine/Content/TypeRegistry.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/UI/Button.h"
#include "Support/InterfaceTest.h"

namespace Vesperlock::Tests {
namespace {

using namespace Engine;

struct ClickCounter final : Component {
    static void Describe(Schema<ClickCounter>& schema) {
        schema.Action("Count", [](ClickCounter& counter) { ++counter.Clicks; });
    }

    int Clicks = 0;
};

// A hit tester that reports itself at whatever point is asked, with the highest possible priority,
// so that it covers the whole screen while enabled.
struct TouchBlocker final : HitTester, IClickHandler {
    int SortOrderPriority() const override { return std::numeric_limits<int>::max(); }
    void Raycast(const PointerEvent&, std::vector<InterfaceHit>& hits) override { hits.push_back({&Owner(), this}); }
    void OnPointerClick(const PointerEvent&) override { ++Clicks; }

    int Clicks = 0;
};

class ButtonTest : public InterfaceTest {
protected:
    // The counter has to be registered before the canvas is loaded, as the scene text names it.
    void AddTypes() override {
        InterfaceTest::AddTypes();
        TypeRegistry::Current().Add<ClickCounter>();
    }

    void SetUp() override {
        InterfaceTest::SetUp();
        LoadCanvas(R"(
  - {name: Behind, rect: at(0, 0, 600, 600), Image: {color: "#000000"}, Button: {onClick: ClickCounter.Count}}
  - name: Button
    rect: at(100, 100, 200, 200)
    Image: {}
    Button: {onClick: ClickCounter.Count, colors: {pressed: "#ff0000", disabled: "#0000ff"}, pressScale: 0.9}
    children:
    - {name: Icon, rect: {size: [50, 50]}, Image: {}}
  ClickCounter: {}
)");
    }

    // Reading also sets the count back to zero, so each check sees just the clicks since the one
    // before.
    static int Clicks() { return std::exchange(Find<ClickCounter>("Canvas").Clicks, 0); }
};

TEST_F(ButtonTest, ClicksWhenTheFingerLandsAndLiftsOnIt) {
    int raised = 0;
    auto& button = Find<Button>("Button");
    button.OnClick.Add(&button, [&] { ++raised; });
    // The way there and the time do not matter, just where the finger lands and lifts. (102, 102)
    // is inside the full rectangle, which begins at 100, though a button drawn at 0.9 begins at
    // 110.
    Press({200, 200}), MoveTo({500, 500}), MoveTo({102, 102}), Wait(1), Lift();
    EXPECT_EQ(Clicks(), 1);
    EXPECT_EQ(raised, 1);

    // None of these may click: lifted over the other button, cancelled, or lifted after the
    // pressed button was destroyed.
    Press({200, 200}), MoveTo({500, 500}), Lift();
    Press({200, 200}), Input::Current().CancelFingers(), Step();
    Press({200, 200}), button.Owner().Destroy(), Step(), Lift();
    EXPECT_EQ(Clicks(), 0);
}

TEST_F(ButtonTest, SwallowsTouchesWhileNotInteractable) {
    auto& button = Find<Button>("Button");
    // Being interactable at one end of the touch is not enough. The count of zero also shows that
    // the button behind gets none of these touches.
    Press({200, 200}), button.SetInteractable(false), Lift();
    Tap({200, 200});
    button.Click();
    Press({200, 200}), button.SetInteractable(true), Lift();
    EXPECT_EQ(Clicks(), 0);
    button.Click();
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(ButtonTest, TwoFingersClickOnlyOneButton) {
    Press({200, 200});
    Press({500, 500}, 1);
    // The second finger is lifted without a step, so both releases reach the buttons together.
    Input::Current().FingerUp(1, {500, 500});
    Lift();
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(ButtonTest, FadesAndShrinksWithItsChildren) {
    Press({200, 200});
    Step(3);
    // Three steps in, the icon is halfway from white to the pressed red, although the colour
    // belongs to its parent.
    EXPECT_THAT(Draw().At(200, 200), IsColor("#ff8080"));
    Wait(0.2f);
    // Half the width of 200 shrinks to 90, so the left edge moves from 100 to 110, between the two
    // points looked at.
    EXPECT_THAT(Draw().At(112, 200), IsColor("#ff0000"));
    EXPECT_THAT(Draw().At(108, 200), IsColor("#000000"));
    Find<Button>("Button").SetInteractable(false);
    Wait(0.2f);
    EXPECT_THAT(Draw().At(102, 200), IsColor("#0000ff"));
}

TEST_F(ButtonTest, AHitTesterOfHigherPriorityTakesTheTouch) {
    Press({200, 200});
    auto& blocker = NewObject().AddComponent<TouchBlocker>();
    Lift();
    // Nor does a finger that landed on no part of the interface click what opened under it.
    blocker.SetEnabled(false);
    // This point lies outside both buttons, the larger of which ends at 600.
    Press({700, 700});
    blocker.SetEnabled(true);
    Lift();
    EXPECT_EQ(blocker.Clicks, 0);
    Tap({200, 200});
    EXPECT_EQ(blocker.Clicks, 1);
    EXPECT_EQ(Clicks(), 0);

    blocker.SetEnabled(false);
    // The icon is on top but takes no clicks, so the click goes up to the button that holds it.
    EXPECT_EQ(EventSystem::Current().ObjectAt({200, 200})->Name(), "Icon");
    EXPECT_EQ(EventSystem::Current().ClickTargetAt({200, 200})->Name(), "Button");
}

} // namespace
} // namespace Vesperlock::Tests
