/*
 * Runs text scripts against a small scene written out below and checks what each command does to
 * the game or why it refuses. The fixture records button clicks by object path and raw touches in
 * order; tests read those records, the text a script returns, or the message of the error it
 * throws. Scripts in one test share one running game, so a lock, a logged error or a switch to the
 * background carries over to the next script.
 */
#include "Engine/Core/Application.h"
#include "Engine/Core/World.h"
#include "Engine/Input/Gestures.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Picture.h"
#include "Engine/Text/TextField.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "General/Controllers/Api/InputListeners.h"
#include "General/Data/GameSessionData.h"
#include "General/Data/TutorialAnchor.h"
#include "Play/PlayTest.h"

namespace Vesperlock::Tests {
namespace {

using testing::HasSubstr;

// Does nothing when tapped; having a listener is what counts. Mist lies in front of the Well and
// the Bucket but gets none, and so does not cover them.
class Tappable final : public Engine::Component, public ITapListener {
    void OnTap(Vector3 /*position*/) override {}
};

// A unit of the scene is 100 pixels, and the canvas's units are pixels.
constexpr std::string_view Startup = R"(
- {name: Rules, SignalsManager: {}, SessionsCollection: {}, TutorialPointsCollection: {}}
- {name: SceneCamera, Camera: {orthographicSize: 9.6, layers: Default, clearColor: "#0000ff"}}
- {name: InterfaceCamera, Camera: {depth: 1, layers: UI}}
- {name: Well, position: [0, -6], BoxCollider: {size: [2, 2]}}
- {name: Bucket, position: [0, -6, -1], BoxCollider: {}}
- {name: Coin, position: [0, -6, 1], BoxCollider: {}}
- {name: Mist, position: [0, -6, -2], BoxCollider: {size: [9, 9]}}
- {name: Moon, position: [0, 30], BoxCollider: {}}
- {name: Mouse, position: [0, 6], BoxCollider: {size: [0.5, 0.5]}}
- name: Screen
  layer: UI
  rect: {}
  Canvas: {camera: InterfaceCamera}
  CanvasHitTester: {}
  children:
    - name: Open
      rect: {}
      children:
        - name: Close
          rect: {position: [0, 600]}
          Image: {color: "#ff0000"}
          Button: {}
          children: [{name: Big Caption, rect: {}, Label: {style: Body, text: Incomprehensibilities, wrap: false}}]
    - name: Shut
      rect: {}
      Canvas: {enabled: false}
      children: [{name: Close, rect: {}, Image: {}, Button: {}, Label: {style: Body, text: Secret}}]
    - {name: Left, rect: {position: [-400, 0]}, children: [{name: Buy, rect: {}, Image: {}, Button: {}}]}
    - {name: Right, rect: {position: [400, 0]}, children: [{name: Buy, rect: {}, Image: {}, Button: {}}]}
    - {name: Under, rect: {position: [0, 300]}, Image: {}, Button: {}}
    - {name: Peeking, rect: {position: [80, 300]}, Image: {}, Button: {}}
    - {name: Shade, rect: {position: [0, 300], size: [200, 200]}, Image: {}}
    - {name: Asleep, active: false, rect: {}}
    - name: Nick
      rect: {position: [0, -300], size: [600, 100]}
      Image: {}
      TextField: {label: Typed}
      children: [{name: Typed, rect: {size: [600, 100]}, Label: {style: Body}}]
)";

class DriverTest : public PlayTest {
protected:
    // The scene is written before the first call of Game(), because the lookups that follow need
    // its objects in the world.
    void SetUp() override {
        Content.Write("scenes/startup.yaml", Startup);
        Game();
        Engine::Gestures::Current().LeaveToInterface<Engine::Image>();
        for (Engine::Button* button : Engine::World::Current().FindComponents<Engine::Button>()) {
            // Full paths keep the two Close buttons and the two Buy buttons apart in the record.
            button->OnClick.Add(button, [this, button] { Clicks.push_back(button->Owner().Path()); });
        }
        for (const char* name : {"Well", "Bucket", "Coin"}) {
            Engine::World::Current().Find(name)->AddComponent<Tappable>();
        }
        Engine::Input& input = Engine::Input::Current();
        input.OnTouch.Add(&input, [this](const Engine::Touch& touch) { Touches.push_back(touch); });
    }

    // Gives "none" for a script that runs through, so a command that wrongly succeeds shows up as
    // a plain text mismatch.
    std::string FailureOf(std::string_view script) {
        try {
            Run(script);
            return "none";
        } catch (const std::exception& error) {
            return error.what();
        }
    }

    std::vector<std::string> Clicks;
    std::vector<Engine::Touch> Touches;
};

// Close names two objects, but the one under Shut has its canvas off, so the other is meant. Big
// Caption has no button of its own and the click goes to its parent. Script coordinates count y
// from the top: 360 is 600 above the middle of a 1920 pixel screen, where Close stands.
TEST_F(DriverTest, ATapFindsWhatThePlayerCanTouch) {
    TutorialAnchor anchor;
    anchor.Register("Shop.Buy#2", Engine::World::Current().Find("Right/Buy")->Transform());
    Run("tap Close\n tap \"Big Caption\" # a comment\n\n tap Left/Buy\n tap Shop.Buy#2\n tap Peeking\n tap 540,360");
    EXPECT_THAT(Clicks, testing::ElementsAre("Screen/Open/Close", "Screen/Open/Close", "Screen/Left/Buy",
                                             "Screen/Right/Buy", "Screen/Peeking", "Screen/Open/Close"));

    Run("tap Well");
    // Touch positions count y from the bottom, so the Well at -6 units is centred on 960 - 600 =
    // 360. Its box reaches 100 pixels each way, and the Bucket covers the middle, so the touch
    // must land in the ring between 50 and 100.
    const Vector2 fromMiddle = glm::abs(Touches.back().Position - Vector2(540, 360));
    EXPECT_THAT(std::max(fromMiddle.x, fromMiddle.y), testing::AllOf(testing::Gt(50), testing::Lt(100)));

    // A drag may end on Under, though a tap there is refused as covered: 960 + 300 = 1260.
    Run("drag Bucket Under");
    EXPECT_NEAR(Touches.back().Position.y, 1260, 1);
}

TEST_F(DriverTest, ACommandThatCannotBeCarriedOutSaysWhy) {
    // The background case has to stay last, as nothing brings the game back to the foreground for
    // a case after it.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"tap Nothing", "there is no object or anchor 'Nothing'"},
        {"tap Buy", "ambiguous: Screen/Left/Buy; Screen/Right/Buy"},
        {"tap Shut/Close", "is hidden"},
        {"tap Asleep", "is switched off"},
        {"tap Under", "is covered by Screen/Shade"},
        {"tap Mouse", "is covered by Screen/Open/Close"},
        {"tap Coin", "is covered by Bucket"},
        {"tap Moon", "is off screen"},
        {"tap 2000,5", "is off screen"},
        {"tap", "usage: tap TARGET"},
        {"tap \"Big", "a quote is not closed"},
        {"wait soon", "expected a number"},
        {"type Ann", "no text field has the focus"},
        {"dance", "no such command"},
        {"background\ntap Close", "in the background"},
    };
    for (const auto& [script, reason] : cases) {
        EXPECT_THAT(FailureOf(script), HasSubstr(reason)) << script;
    }
    // A refused command must fail before it sends any touch.
    EXPECT_THAT(Touches, testing::IsEmpty());
}

TEST_F(DriverTest, ShowsWhatIsVisibleAndNothingElse) {
    // Secret is missing from the list because the canvas of Shut is off.
    EXPECT_EQ(Run("tap Nick\n type Жук Ann\n texts"),
              "Screen/Open/Close/Big Caption: \"Incomprehensibilities\" OVERFLOWS\nScreen/Nick/Typed: \"Жук Ann\"\n");
    // Left follows Shut directly, so the children of a canvas that is off are left out of the
    // tree.
    EXPECT_THAT(Run("tree"), HasSubstr("    Shut [Canvas off]\n    Left\n"));

    const Engine::Picture picture = Game().Capture();
    // The picture counts y from the bottom too: Close is centred on 1560, and 1605 is still inside
    // it, above the caption.
    EXPECT_EQ(picture.At(540, 1605), (Engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(picture.At(5, 5), (Engine::Color{0, 0, 1, 1}));
}

// In the background, 10 seconds of waiting and 3600 of clock add up to 3610 without a single
// frame. The 61 frames afterwards cover the return to the foreground and the second waited
// together.
TEST_F(DriverTest, TheWallClockMovesWithoutFrames) {
    const auto frame = Engine::Time::Frame();
    const auto start = Engine::Time::UtcNow();
    Run("background\n wait 10\n clock 3600");
    EXPECT_EQ(Engine::Time::Frame(), frame);
    EXPECT_NEAR(Engine::Time::UtcNow() - start, 3610, 0.1);
    Run("foreground\n wait 1");
    EXPECT_EQ(Engine::Time::Frame(), frame + 61);
}

TEST_F(DriverTest, AGameThatHangsOrLogsAnErrorFailsTheRun) {
    auto& session = GameSessionData::Current();
    session.Lock(1);
    // Waiting is allowed under a lock; only idle needs the lock to go.
    EXPECT_EQ(FailureOf("wait 100"), "none");
    EXPECT_THAT(FailureOf("idle"), HasSubstr("the lock"));
    session.Unlock(1);
    EXPECT_EQ(FailureOf("idle"), "none");

    // The logged error fails the next script, and only that one, as the later wait of 59 seconds
    // shows.
    Engine::Log::Error("The lamp is out");
    EXPECT_THAT(FailureOf("wait 1"), HasSubstr("The lamp is out"));

    session.LockInput(1);
    // Time without input adds up across scripts: 59 seconds pass, and 2 more cross the minute.
    EXPECT_EQ(FailureOf("wait 59"), "none");
    EXPECT_THAT(FailureOf("wait 2"), HasSubstr("no input for a minute"));
}

TEST_F(DriverTest, TheMonkeyFindsEveryButtonInReachAndUsesTwoFingers) {
    Run("monkey 300");
    // A superset allows repeated clicks and other buttons. Peeking is in the list because only its
    // edge sticks out from under Shade.
    EXPECT_THAT(Clicks, testing::IsSupersetOf({"Screen/Open/Close", "Screen/Left/Buy", "Screen/Peeking"}));
    EXPECT_THAT(Touches, testing::Contains(testing::Field(&Engine::Touch::Finger, 1)));
}

} // namespace
} // namespace Vesperlock::Tests
