#include "Engine/Core/RectTransform.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Screen.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Data/Collections/TutorialPointsCollection.h"
#include "General/Data/GameSessionData.h"
#include "General/Managers/CamerasManager.h"
#include "General/RulesTest.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"
#include "HiddenObjects/Data/HiddenObjectsCollection.h"
#include "HiddenObjects/Data/HiddenObjectsMissesCollection.h"
#include "HiddenObjects/Data/LayoutCounts.h"
#include "Play/PlayTest.h"
#include "Playtest/Hand.h"
#include "Playtest/Reach.h"

#include <fmt/format.h>

namespace Vesperlock::Tests {
namespace {

using HiddenObjects::HiddenObjectData;
using HiddenObjects::HiddenObjectsCollection;

/// Pans the room with short drags until the object can be touched, and taps it.
void Find(Playtest::Driver& game, const HiddenObjectData& object) {
    const Playtest::Hand hand(game);
    for (int drags = 0; drags < 40; ++drags) {
        Engine::SceneObject& image =
            TutorialPointsCollection::Instance().GetTutorialPointByPath(object.Name()).Transform->Owner();
        if (const auto reach = Playtest::Reach::Of(image); reach.Point) {
            hand.Tap(*reach.Point);
            return;
        }
        const Vector2 middle = Vector2(Engine::Screen::Current().Size()) * 0.5f;
        const Vector2 seen(CamerasManager::Instance().SceneCamera().WorldToScreen(object.Position));
        // Long enough to be a drag and short enough not to fling the room past it.
        const Vector2 step = glm::normalize(middle - seen) * 80.0f;
        hand.Drag(middle, middle + step);
        game.Idle();
    }
    FAIL() << object.Name() << " could not be brought on screen";
}

constexpr int MapId = 901;

/// A shipped room, played by touches on a fresh save.
class RoomsPlayTest : public PlayTest, public testing::WithParamInterface<std::string_view> {
protected:
    /// The save's progress decides between the presets of the first plays and a layout drawn for the level.
    void Enter(int progress) {
        Run("idle");
        // What the town opened on the way home, a new level or a quest, waits for another day.
        SignalsManager::Instance().Send(HideAllDialogsSignal{});
        Run("idle");
        Room().SetProgress(progress);
        Room().UpdateLevel();
        Run(fmt::format("enter {}\n idle", GetParam()));
    }

    /// Finds whatever is listed, until nothing is left, and returns how many objects that took.
    int FindAll() {
        int found = 0;
        while (const HiddenObjectData* next = HiddenObjectsCollection::Instance().GetFirstSearchingHiddenObject()) {
            Find(Game(), *next);
            Game().Idle();
            if (++found > 40) {
                ADD_FAILURE() << "the room never runs out of objects";
                break;
            }
        }
        return found;
    }

    static LocationData& Room() { return LocationsCollection::Instance().GetLocationById(LocationIdOf(GetParam())); }

    static int LocationIdOf(std::string_view room) {
        constexpr std::array<std::pair<std::string_view, int>, 4> Ids{
            {{"Parlour", 902}, {"Library", 903}, {"Conservatory", 904}, {"ClockTower", 905}}};
        return std::ranges::find(Ids, room, &std::pair<std::string_view, int>::first)->second;
    }
};

TEST_P(RoomsPlayTest, FindingEverythingListedWinsTheRoomAndRaisesItsProgress) {
    // The two presets, then layouts drawn for higher and higher levels, up to the last.
    for (const int progress : {0, 1, 2, 10, 31, 200}) {
        Enter(progress);
        const int objects = progress < 2 ? 10 : HiddenObjects::LayoutCounts::ForLevel(Room().Level()).Searched;
        const SignalLog<LocationSuccessSignal> successes;
        EXPECT_EQ(FindAll(), objects) << "at progress " << progress;
        EXPECT_EQ(successes.Count(), 1) << "at progress " << progress;
        EXPECT_EQ(Room().Progress(), progress + 1);
        EXPECT_EQ(GameSessionData::Current().LocationMistakes, 0);
        // The success dialog takes the player home.
        Run("idle\n tap Continue\n idle");
        EXPECT_EQ(LocationsCollection::Instance().ActiveLocation()->Id(), MapId);
    }
}

TEST_P(RoomsPlayTest, TappingAtRandomCostsTimeOnceFourMissesAreLive) {
    Enter(0);
    const float timer = Room().Timer();
    Playtest::Hand hand(Game());
    // High over the middle of the room, under the timer, where nothing is ever placed.
    for (int miss = 0; miss < 3; ++miss) {
        hand.Tap({540, 1650});
    }
    Game().Step(2);
    EXPECT_EQ(GameSessionData::Current().LocationMistakes, 3);
    EXPECT_EQ(HiddenObjects::HiddenObjectsMissesCollection::Instance().RecordsCount(), 3);
    EXPECT_NEAR(Room().Timer(), timer, 1);

    hand.Tap({540, 1650});
    Game().Step(2);
    EXPECT_EQ(HiddenObjects::HiddenObjectsMissesCollection::Instance().RecordsCount(), 0);
    EXPECT_NEAR(Room().Timer(), timer - 15, 1);
}

TEST(FirstVisitTest, AnObjectTakenBeforeItHasASlotFliesToTheMiddleOfTheList) {
    const TemporaryFolder content;
    const TemporaryFolder data;
    Playtest::Driver game({.DataFolder = data.Path(), .ContentFolder = content.Path(), .Time = 1'800'000'000});
    game.Run("idle\n enter Parlour\n idle");
    // The three that are in sight, one after another: their slots are still fading when the yarn comes in.
    for (const std::string_view name : {"Object.Key", "Object.Teapot", "Object.Boot", "Object.Yarn"}) {
        Find(game, *HiddenObjectsCollection::Instance().GetHiddenObjectByName(name));
        game.Step(3);
    }
    const HiddenObjectData& yarn = *HiddenObjectsCollection::Instance().GetHiddenObjectByName("Object.Yarn");
    ASSERT_EQ(yarn.State(), HiddenObjects::HiddenObjectState::Found);
    const auto& slots = Engine::RectTransform::Of(*Engine::World::Current().Find("Search List/Slots"));
    const Vector3 middle = slots.ToWorld(Vector3(slots.Rect().Center(), 0));
    EXPECT_NEAR(yarn.HintPosition.x, middle.x, 0.01);
    EXPECT_NEAR(yarn.HintPosition.y, middle.y, 0.01);
    game.Quit();
}

INSTANTIATE_TEST_SUITE_P(Shipped, RoomsPlayTest, testing::Values("Parlour", "Library", "Conservatory", "ClockTower"));

} // namespace
} // namespace Vesperlock::Tests
