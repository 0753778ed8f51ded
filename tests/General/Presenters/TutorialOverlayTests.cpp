/*
 * Sends tutorial signals into the running game and checks a mask with holes, a message bubble and
 * the filter that blocks touches. The signals act as soon as they are sent, so many checks follow
 * a Send directly, while motion and its locks end only as `Run("wait ...")` moves time on. What
 * ties the tests together is the session: shows pause or lock it, and the hide and the end of each
 * motion must release it again. Taps are judged by the count of block signals and by the dialogs
 * that open.
 */
#include "Engine/Content/Layers.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Shapes.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Canvas.h"
#include "General/Data/GameSessionData.h"
#include "General/Managers/CamerasManager.h"
#include "General/Presenters/Tutorials/TutorialTargets.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/TutorialSignals.h"
#include "General/Signals/UserInterface/DialogSignals.h"
#include "Play/PlayTest.h"

namespace Vesperlock::Tests {
namespace {

using testing::HasSubstr;

/// The shipped overlay over the shipped town, worked by touches.
class TutorialOverlayTest : public PlayTest {
protected:
    void SetUp() override { Run("idle"); }

    static GameSessionData& Session() { return GameSessionData::Current(); }
    static Engine::SpriteRenderer& Hole(int number) {
        return Engine::Handle(Engine::World::Current().Find(fmt::format("Tutorial Mask/Hole {}", number)))
            ->GetComponent<Engine::SpriteRenderer>();
    }
    template <Signal T>
    static void Send(T signal) {
        SignalsManager::Instance().Send(std::move(signal));
    }
    /// A collider on the interface's restriction layer over the object at that path, through which touches pass.
    static Engine::SceneObject& OpenSpotOver(std::string_view path) {
        // The rectangle's corners are in the target's own units, so both go through ToWorld before
        // the collider gets its size and centre from them. The spot is a child of the target but
        // is placed by world position.
        Engine::SceneObject& target = *Engine::World::Current().Find(path);
        Engine::SceneObject& spot = target.CreateChild("Input Restriction Collider");
        spot.SetLayer(Engine::FindLayer("UIRestriction"));
        const auto& rect = Engine::RectTransform::Of(target);
        const Engine::Rect local = rect.Rect();
        const Vector2 low(rect.ToWorld(Vector3(local.Min, 0)));
        const Vector2 high(rect.ToWorld(Vector3(local.Max(), 0)));
        spot.AddComponent<Engine::BoxCollider>().SetSize(high - low);
        spot.Transform().SetPosition(Vector3((low + high) * 0.5f, 0));
        spot.AddComponent<InputRestrictionColliderPresenter>();
        return spot;
    }
    // Searches the whole output of the "texts" command, so the name counts wherever it appears
    // there.
    bool IsOpen(std::string_view dialog) { return Run("texts").find(dialog) != std::string::npos; }
};

TEST_F(TutorialOverlayTest, HolesTakeTheNextRendererLockTouchesWhileClosingInAndPauseUntilOneHide) {
    Send(TutorialShowMaskPointSignal{.Position = {2, 3, 0}, .Scale = 2});
    // The second hole starts 0.2 s after the first, so the two finish closing in at different
    // times and their holds on the input can be told apart.
    Run("wait 0.2");
    Send(TutorialShowMaskPointSignal{.Position = {-4, 0, 0}, .Scale = 3});
    EXPECT_TRUE(Hole(1).IsEnabled() && Hole(2).IsEnabled());
    EXPECT_FALSE(Hole(3).IsEnabled());
    EXPECT_TRUE(Session().Paused());
    EXPECT_TRUE(Session().IsTutorialMaskVisible);
    EXPECT_TRUE(Session().HasActiveTutorial);
    EXPECT_TRUE(Session().BlockAnyInput()) << "the holes are still closing in";
    EXPECT_EQ(Vector2(Hole(1).Transform().Position()), Vector2(2, 3));

    // The first hole has closed in, the second not yet: its own key still holds the input.
    Run("wait 0.25");
    // About 0.45 s after its own signal the first hole is at full scale, while the second is only
    // 0.25 s old and still blocks. After another 0.2 s the second is 0.45 s old too, and the input
    // must be free.
    EXPECT_EQ(Hole(1).Transform().LocalScale(), Vector3(2));
    EXPECT_TRUE(Session().BlockAnyInput());
    Run("wait 0.2");
    EXPECT_FALSE(Session().BlockAnyInput());

    // One hide answers both shows. The holes and the mask flag go at once, but the pause is
    // checked only after a wait. The "holds: none" line then proves that neither show left a key
    // behind.
    Send(TutorialHideSignal{});
    EXPECT_FALSE(Hole(1).IsEnabled() || Hole(2).IsEnabled());
    EXPECT_FALSE(Session().IsTutorialMaskVisible);
    Run("wait 0.3");
    EXPECT_FALSE(Session().Paused());
    EXPECT_THAT(Run("state"), HasSubstr("holds: none"));
}

TEST_F(TutorialOverlayTest, AFifthHoleIsNotShownButTheMaskStaysUp) {
    // The five points are sent with no frame between them, so no hole is freed before the last one
    // asks for its own.
    for (int i = 0; i < 5; ++i) {
        Send(TutorialShowMaskPointSignal{.Position = {float(i), 0, 0}, .Scale = 2});
    }
    EXPECT_TRUE(Hole(4).IsEnabled());
    EXPECT_TRUE(Session().IsTutorialMaskVisible);
    Run("wait 0.5");
    // The show that found no hole must not keep a lock, since no closing motion would ever end it.
    EXPECT_FALSE(Session().BlockAnyInput());
    Send(TutorialHideSignal{});
    Run("wait 0.3");
    EXPECT_THAT(Run("state"), HasSubstr("holds: none"));
}

TEST_F(TutorialOverlayTest, TheFilterLetsThroughOnlyTheOpenSpotsAndReportsATapElsewhere) {
    int blockedTaps = 0;
    Engine::Object listener;
    // The subscription belongs to `listener`, which is declared after the counter and so is
    // destroyed before it. The lambda therefore never counts into a dead variable.
    SignalsManager::Instance().AddListener<TutorialTapOnBlockSignal>(&listener, [&](const auto&) { ++blockedTaps; });

    Engine::SceneObject& spot = OpenSpotOver("Screen/Container/Buttons Panel/SettingsButton");
    Run("idle\n tap 540,1000\n idle");
    EXPECT_EQ(blockedTaps, 1);
    Run("tap 665,1800\n idle"); // the store button
    EXPECT_FALSE(IsOpen("Store Dialog")) << "a button off the open spots took a touch";
    // The same touch has two results: the store stays shut and the count goes from 1 to 2.
    EXPECT_EQ(blockedTaps, 2);
    Run("tap SettingsButton\n idle");
    EXPECT_TRUE(IsOpen("Settings Dialog"));
    Send(HideAllDialogsSignal{});

    // Without any spot the filter stands aside; while the input is locked it takes every touch.
    spot.SetActive(false);
    Run("idle\n tap StoreButton\n idle");
    EXPECT_TRUE(IsOpen("Store Dialog"));
    Send(HideAllDialogsSignal{});
    Run("idle");
    spot.SetActive(true);
    // The key 77 only has to match the UnlockInput below. The spot is active again here, so the
    // block is tested with an open spot present.
    Session().LockInput(77);
    Run("tap 540,1000\n wait 0.5");
    EXPECT_EQ(blockedTaps, 3);
    Session().UnlockInput(77);
    spot.SetActive(false);
    Run("idle\n tap SettingsButton\n idle");
    EXPECT_TRUE(IsOpen("Settings Dialog"));
    // Still 3: with the lock gone and the spot inactive, the tap reaches the settings button and
    // is not reported.
    EXPECT_EQ(blockedTaps, 3);
}

TEST_F(TutorialOverlayTest, AShadeWithoutAHoleTakesEveryTouchAndReportsIt) {
    int blockedTaps = 0;
    Engine::Object listener;
    SignalsManager::Instance().AddListener<TutorialTapOnBlockSignal>(&listener, [&](const auto&) { ++blockedTaps; });

    // With a hole, a touch beside it goes where it falls: a player led to a dialog that closed can open it again.
    const Vector3 settings = Engine::World::Current().Find("SettingsButton")->Transform().Position();
    Send(TutorialShowMaskPointSignal{.Position = settings, .Scale = 1.5});
    Run("wait 0.5\n tap 665,1800\n idle"); // the store button
    EXPECT_TRUE(IsOpen("Store Dialog"));
    EXPECT_EQ(blockedTaps, 0);
    Send(HideAllDialogsSignal{});
    Send(TutorialHideSignal{});

    // A hole shrunk to nothing at the middle leaves the whole screen to the shade, its middle too.
    Run("idle");
    Send(TutorialShowMaskPointSignal{.Position = {0, 0, 0}, .Scale = 0});
    // The hole was asked for at the world's origin, which this tap at the middle of the screen
    // hits. Were a hole of scale 0 still treated as an opening, the tap would pass and the count
    // would stay 0.
    Run("wait 0.5\n tap 540,960\n idle");
    EXPECT_EQ(blockedTaps, 1);
    Send(TutorialHideSignal{});
    Run("idle\n tap StoreButton\n idle");
    EXPECT_TRUE(IsOpen("Store Dialog"));
    // After the hide the count stays at 1, so the shade no longer takes or reports touches.
    EXPECT_EQ(blockedTaps, 1);
}

TEST_F(TutorialOverlayTest, TheBubbleSlidesDownOntoItsSpotHoldingTouchesAndTheGameForAQuarterSecond) {
    auto& bubble = *Engine::World::Current().Find("Tutorial Bubble/Bubble");
    Send(TutorialShowMessageSignal{.Position = {0, 2, 0}, .Message = "Tap the lamp"});
    // The game lock and the input block are separate states, so each is checked when the slide
    // starts and when it ends.
    EXPECT_TRUE(Session().Locked());
    EXPECT_TRUE(Session().BlockAnyInput());
    // The bubble starts one unit above the requested height of 2 and slides down to it. On hiding
    // it goes one unit further, so the three heights checked are 3, 2 and 1.
    EXPECT_FLOAT_EQ(bubble.Transform().Position().y, 3);
    // At 0.2 s the slide is still running; 0.1 s more takes it past the quarter second, and both
    // holds must be gone.
    Run("wait 0.2");
    EXPECT_TRUE(Session().BlockAnyInput());
    Run("wait 0.1");
    EXPECT_FALSE(Session().Locked());
    EXPECT_FALSE(Session().BlockAnyInput());
    EXPECT_FLOAT_EQ(bubble.Transform().Position().y, 2);
    EXPECT_THAT(Run("texts"), HasSubstr("\"Tap the lamp\""));

    Send(TutorialHideSignal{});
    // Hiding is a slide too and locks the game again at once, until it has ended.
    EXPECT_TRUE(Session().Locked());
    Run("wait 0.3");
    EXPECT_FALSE(Session().Locked());
    EXPECT_FLOAT_EQ(bubble.Transform().Position().y, 1);
    EXPECT_THAT(Run("texts"), testing::Not(HasSubstr("Tap the lamp")));
}

/// The shipped overlay on screens of other shapes.
class TutorialBubbleScreenTest : public TutorialOverlayTest, public testing::WithParamInterface<Vector2Int> {
protected:
    void SetUp() override {
        // The size must be set first, because the base SetUp already runs a command in the game.
        Settings.Size = GetParam();
        TutorialOverlayTest::SetUp();
    }
};

TEST_P(TutorialBubbleScreenTest, TheBubbleKeepsWithinTheScreenWhereverItIsAsked) {
    auto& bubble = Engine::RectTransform::Of(*Engine::World::Current().Find("Tutorial Bubble/Bubble"));
    const Engine::Rect screen = CamerasManager::Instance().UICamera().View();
    // The first three spots lie far off to the right, to the lower left and above, so the bubble
    // has to be pushed back in on each side. The last, in the middle, needs no push.
    for (const Vector3 spot : {Vector3(40, 0, 0), Vector3(-40, -30, 0), Vector3(0, 30, 0), Vector3(0, 0, 0)}) {
        Send(TutorialShowMessageSignal{.Position = spot, .Message = "Here"});
        // The wait outlasts the quarter-second slide, so the resting place is measured and not a
        // point on the way.
        Run("wait 0.3");
        const Engine::Rect rect = bubble.Rect();
        const Vector2 low(bubble.ToWorld(Vector3(rect.Min, 0)));
        const Vector2 high(bubble.ToWorld(Vector3(rect.Max(), 0)));
        // Bubble and view are compared in world units, with 0.01 of slack for rounding.
        EXPECT_GE(low.x, screen.Min.x - 0.01f) << spot.x << ", " << spot.y;
        EXPECT_LE(high.x, screen.Max().x + 0.01f) << spot.x << ", " << spot.y;
        EXPECT_GE(low.y, screen.Min.y - 0.01f) << spot.x << ", " << spot.y;
        EXPECT_LE(high.y, screen.Max().y + 0.01f) << spot.x << ", " << spot.y;
        // Hiding and waiting here gives the next spot a fresh bubble and not one still on screen
        // or moving.
        Send(TutorialHideSignal{});
        Run("wait 0.3");
    }
}

// The shapes are 9:16, the taller 9:20 and the wider 3:4, so both the width and the height left
// for the bubble vary.
INSTANTIATE_TEST_SUITE_P(Portrait, TutorialBubbleScreenTest,
                         testing::Values(Vector2Int(1080, 1920), Vector2Int(1080, 2400), Vector2Int(768, 1024)));

} // namespace
} // namespace Vesperlock::Tests
