#include "Engine/Render/Screen.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Data/Collections/TutorialPointsCollection.h"
#include "General/Data/GameSessionData.h"
#include "General/Managers/CamerasManager.h"
#include "General/RulesTest.h"
#include "HiddenObjects/Data/HiddenObjectsCollection.h"
#include "HiddenObjects/Data/HiddenObjectsMissesCollection.h"
#include "HiddenObjects/Data/LayoutCounts.h"
#include "Play/PlayTest.h"
#include "Playtest/Hand.h"
#include "Playtest/Reach.h"

namespace Vesperlock::Tests {
namespace {

using HiddenObjects::HiddenObjectData;
using HiddenObjects::HiddenObjectsCollection;

constexpr int ParlourId = 902;

/// The shipped parlour, played by touches on a fresh save.
class RoomsPlayTest : public PlayTest {
protected:
    /// The save's progress decides between the presets of the first plays and a layout drawn for the level.
    void Enter(int progress) {
        Run("idle");
        Parlour().SetProgress(progress);
        Parlour().UpdateLevel();
        Run("enter Parlour\n idle");
    }

    /// Finds whatever is listed, until nothing is left, and returns how many objects that took.
    int FindAll() {
        int found = 0;
        while (const HiddenObjectData* next = HiddenObjectsCollection::Instance().GetFirstSearchingHiddenObject()) {
            Find(*next);
            Game().Idle();
            if (++found > 40) {
                ADD_FAILURE() << "the room never runs out of objects";
                break;
            }
        }
        return found;
    }

    static LocationData& Parlour() { return LocationsCollection::Instance().GetLocationById(ParlourId); }

    /// Pans the room with short drags until the object can be touched, and taps it.
    void Find(const HiddenObjectData& object) {
        Playtest::Hand hand(Game());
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
            Game().Idle();
        }
        FAIL() << object.Name() << " could not be brought on screen";
    }
};

TEST_F(RoomsPlayTest, FindingEverythingListedWinsTheRoomAndRaisesItsProgress) {
    // The two presets, then layouts drawn for higher and higher levels, up to the last.
    for (const int progress : {0, 1, 2, 10, 31, 200}) {
        Enter(progress);
        const int objects = progress < 2 ? 10 : HiddenObjects::LayoutCounts::ForLevel(Parlour().Level()).Searched;
        const SignalLog<LocationSuccessSignal> successes;
        EXPECT_EQ(FindAll(), objects) << "at progress " << progress;
        EXPECT_EQ(successes.Count(), 1) << "at progress " << progress;
        EXPECT_EQ(Parlour().Progress(), progress + 1);
        EXPECT_EQ(GameSessionData::Current().LocationMistakes, 0);
        Run("enter Map");
    }
}

TEST_F(RoomsPlayTest, TappingAtRandomCostsTimeOnceFourMissesAreLive) {
    Enter(0);
    const float timer = Parlour().Timer();
    Playtest::Hand hand(Game());
    // The top of the curtain, where nothing is ever placed.
    for (int miss = 0; miss < 3; ++miss) {
        hand.Tap({700, 1500});
    }
    Game().Step(2);
    EXPECT_EQ(GameSessionData::Current().LocationMistakes, 3);
    EXPECT_EQ(HiddenObjects::HiddenObjectsMissesCollection::Instance().RecordsCount(), 3);
    EXPECT_NEAR(Parlour().Timer(), timer, 1);

    hand.Tap({700, 1500});
    Game().Step(2);
    EXPECT_EQ(HiddenObjects::HiddenObjectsMissesCollection::Instance().RecordsCount(), 0);
    EXPECT_NEAR(Parlour().Timer(), timer - 15, 1);
}

} // namespace
} // namespace Vesperlock::Tests
