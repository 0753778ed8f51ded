#include "Engine/Core/RectTransform.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Data/Collections/TutorialPointsCollection.h"
#include "General/Data/GameSessionData.h"
#include "General/Managers/CamerasManager.h"
#include "General/RulesTest.h"
#include "General/Signals/Locations/LocationSignals.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"
#include "Links/Data/Collections/LinksObjectsCollection.h"
#include "Play/PlayTest.h"
#include "Playtest/Hand.h"
#include "Playtest/Targets.h"

#include <fmt/format.h>

namespace Vesperlock::Tests {
namespace {

using Links::LinksObjectData;
using Links::LinksObjectsCollection;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr int ObservatoryId = 907;
constexpr Vector2Int Alpha{1, 0};
constexpr Vector2Int Beta{0, 1};
constexpr Vector2Int Unmarked{0, 0};
constexpr std::string_view Message = "Drag one of these two tiles onto the other.";
constexpr std::string_view Step = "tutorial_37_linkscellsswapped_step_completed";

/// The observatory's first play with its tutorial, the others laid aside.
class LinksTutorialTest : public PlayTest {
protected:
    LinksTutorialTest() {
        WithTutorials = true;
        for (const char* file : {"first-launch", "town", "parlour", "library"}) {
            Content.Write(fmt::format("prefabs/tutorials/{}.yaml", file), "name: Tutorials\n");
        }
    }

    /// Into the observatory at its first play, where the shuffle has just begun.
    void Enter() {
        Run("idle");
        SignalsManager::Instance().Send(HideAllDialogsSignal{});
        Run(fmt::format("idle\n enter {}", ObservatoryId));
    }

    void AwaitGuidance() {
        Game().WaitUntil([] { return Arrow().IsActive(); }, "the tutorial's arrow");
        Run("idle");
    }

    static Engine::SceneObject& Arrow() {
        return *Engine::World::Current().Find("Tutorial Arrows")->Find("Two Sided Arrow");
    }

    static LinksObjectData& TileAt(Vector2Int cell) {
        return *LinksObjectsCollection::Instance().GetObjectByGridPosition(cell);
    }

    static std::string Cell(Vector2Int cell) { return fmt::format("Links.Cell#{}:{}", cell.x, cell.y); }

    static Vector3 CellCenter(Vector2Int cell) {
        return TutorialPointsCollection::Instance().GetTutorialPointByPath(Cell(cell)).Transform->Position();
    }

    void Drag(Vector2Int from, std::string_view to) { Run(fmt::format("drag {} {}\n idle", Cell(from), to)); }

    /// A finger put down there whether or not the touch filter lets it through.
    void ForceDrag(std::string_view from, std::string_view to) {
        Playtest::Hand(Game()).Drag(Playtest::Targets::Place(from), Playtest::Targets::Place(to));
        Run("idle");
    }
    void ForceTap(std::string_view target) {
        Playtest::Hand(Game()).Tap(Playtest::Targets::Place(target));
        Run("idle");
    }

    /// Nothing of the tutorial is left: no arrow, no spot, no message.
    void ExpectGuidanceGone() {
        EXPECT_FALSE(Arrow().IsActive());
        EXPECT_TRUE(GameSessionData::Current().InputRestrictionColliders().empty());
        EXPECT_THAT(Run("texts"), Not(HasSubstr(Message)));
    }

    static LocationData& Observatory() { return LocationsCollection::Instance().GetLocationById(ObservatoryId); }
};

TEST_F(LinksTutorialTest, TheFirstPlayIsGuidedToDragOneOfTwoTilesAndOnlyThoseTwoTakeTouches) {
    Enter();
    AwaitGuidance();
    // Between the two tiles, along the line from one to the other.
    EXPECT_LT(glm::distance(Arrow().Transform().Position(), (CellCenter(Alpha) + CellCenter(Beta)) * 0.5f), 0.01f);
    EXPECT_FLOAT_EQ(Arrow().Transform().LocalRotation(), -60);
    EXPECT_THAT(Run("texts"), HasSubstr(Message));
    EXPECT_EQ(GameSessionData::Current().InputRestrictionColliders().size(), 2U);

    // Another tile cannot be lifted, and the pause button takes no tap; the guidance stays.
    const LinksObjectData& unmarked = TileAt(Unmarked);
    ForceDrag(Cell(Unmarked), Cell(Alpha));
    EXPECT_EQ(unmarked.GridPosition(), Unmarked);
    ForceTap("Pause");
    EXPECT_THAT(Run("texts"), Not(HasSubstr("Pause Dialog")));
    EXPECT_TRUE(Arrow().IsActive());
    EXPECT_TRUE(LoggedTutorialSteps().empty());

    // The guided drag swaps the two, and the tutorial is over.
    const LinksObjectData& alpha = TileAt(Alpha);
    const LinksObjectData& beta = TileAt(Beta);
    Drag(Alpha, Cell(Beta));
    EXPECT_EQ(alpha.GridPosition(), Beta);
    EXPECT_EQ(beta.GridPosition(), Alpha);
    ExpectGuidanceGone();
    EXPECT_THAT(Run("state"), HasSubstr("holds: none"));
    EXPECT_THAT(LoggedTutorialSteps(), ElementsAre(Step));

    // Won, the next play goes unguided.
    EXPECT_THAT(Run("play"), HasSubstr("solved Observatory"));
    Run("tap Continue\n idle");
    Enter();
    Run("wait 3\n idle");
    EXPECT_FALSE(Arrow().IsActive());
    EXPECT_THAT(LoggedTutorialSteps(), ElementsAre(Step));
}

/// Whatever the marked tile is dropped on, or off the field, the step is done at the lift and the field plays on.
class LinksTutorialDropTest : public LinksTutorialTest, public testing::WithParamInterface<const char*> {};

TEST_P(LinksTutorialDropTest, ALiftedMarkedTileEndsTheTutorialWhereverItLands) {
    Enter();
    AwaitGuidance();
    Drag(Beta, GetParam());
    ExpectGuidanceGone();
    EXPECT_THAT(Run("state"), HasSubstr("holds: none"));
    EXPECT_THAT(LoggedTutorialSteps(), ElementsAre(Step));
    EXPECT_THAT(Run("play"), HasSubstr("solved Observatory"));
}

// Either unmarked tile, and the sky left of the field.
INSTANTIATE_TEST_SUITE_P(Drops, LinksTutorialDropTest, testing::Values("Links.Cell#0:0", "Links.Cell#1:1", "40,1000"));

/// The shipped observatory on screens of other shapes.
class LinksTutorialScreenTest : public LinksTutorialTest, public testing::WithParamInterface<Vector2Int> {};

TEST_P(LinksTutorialScreenTest, TheMessageBelowTheFieldLiesWhollyOnTheScreen) {
    Settings.Size = GetParam();
    Enter();
    AwaitGuidance();
    const auto& popup = Engine::RectTransform::Of(*Engine::World::Current().Find("Message Popup/Popup"));
    const Engine::Rect screen = CamerasManager::Instance().UICamera().View();
    const Engine::Rect rect = popup.Rect();
    const Vector2 low(popup.ToWorld(Vector3(rect.Min, 0)));
    const Vector2 high(popup.ToWorld(Vector3(rect.Max(), 0)));
    EXPECT_GE(low.x, screen.Min.x - 0.01f);
    EXPECT_LE(high.x, screen.Max().x + 0.01f);
    EXPECT_GE(low.y, screen.Min.y - 0.01f);
    EXPECT_LE(high.y, screen.Max().y + 0.01f);
    // Below the middle, where the pivot asks for it, and clear of the two tiles.
    EXPECT_LT(high.y, 0.0f);
    const Vector2 lowestTile(CamerasManager::Instance().ConvertFromSceneToUISpace(CellCenter(Beta)));
    EXPECT_LT(high.y, lowestTile.y);
}

INSTANTIATE_TEST_SUITE_P(Portrait, LinksTutorialScreenTest,
                         testing::Values(Vector2Int(1080, 1920), Vector2Int(1080, 2400), Vector2Int(768, 1024)));

TEST_F(LinksTutorialTest, APauseOpenedBeforeTheGuidanceKeepsItsButtonsAndTheGuidanceFollows) {
    Enter();
    Run("idle\n tap Pause\n wait 3");
    EXPECT_FALSE(Arrow().IsActive());
    EXPECT_TRUE(GameSessionData::Current().InputRestrictionColliders().empty());
    Run("tap Resume");
    AwaitGuidance();
    Drag(Alpha, Cell(Beta));
    EXPECT_THAT(LoggedTutorialSteps(), ElementsAre(Step));
}

TEST_F(LinksTutorialTest, ATileHeldWhenTheGuidanceIsDueLandsWhereDroppedAndTheGuidanceFollows) {
    Run("idle");
    const SignalLog<LocationPlayingSignal> playing;
    Enter();
    Game().WaitUntil([&] { return playing.Count() == 1 && !GameSessionData::Current().Locked(); }, "the shuffle's end");
    // An unmarked tile, lifted and held over another past the time the guidance would come.
    const LinksObjectData& held = TileAt(Unmarked);
    const Vector2 start = Playtest::Targets::Place(Cell(Unmarked));
    const Vector2 end = Playtest::Targets::Place(Cell({1, 1}));
    Engine::Input& input = Engine::Input::Current();
    input.FingerDown(0, start);
    constexpr int Frames = 240;
    for (int frame = 1; frame <= Frames; ++frame) {
        input.FingerMove(0, Engine::Lerp(start, end, std::min(1.0f, 4.0f * static_cast<float>(frame) / Frames)));
        Game().Step();
    }
    EXPECT_TRUE(held.IsDragging);
    EXPECT_FALSE(Arrow().IsActive());
    input.FingerUp(0, end);
    Game().Step();
    EXPECT_EQ(held.GridPosition(), Vector2Int(1, 1));
    AwaitGuidance();
    Drag(Alpha, Cell(Beta));
    EXPECT_THAT(LoggedTutorialSteps(), ElementsAre(Step));
}

TEST_F(LinksTutorialTest, AFieldSolvedBeforeAnyTileIsLiftedLeavesTheSuccessDialogFreeToTap) {
    // Plain tiles fit anywhere: the shuffle leaves the field solved, and its finale pins every tile.
    Content.Write("levels/links/level-00.yaml", R"(Level00: !LinksLevelPreset
  field: ["......  ......", "......  ......"]
)");
    Enter();
    Game().WaitUntil([] { return Observatory().Progress() == 1; }, "the finale");
    Run("idle");
    ExpectGuidanceGone();
    EXPECT_TRUE(LoggedTutorialSteps().empty());
    Run("tap Continue\n idle");
    EXPECT_THAT(Run("state"), HasSubstr("location: Map (901)"));
}

} // namespace
} // namespace Vesperlock::Tests
