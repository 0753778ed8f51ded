/*
 * Plays single rooms and compares what RoomSight reports as listed, lit and seen with what the
 * simulated person can work with. A test first enters a room with a chosen progress, list style
 * and anomaly. It then either questions RoomSight directly or hands the room to `play person` and
 * reads the printed result. Positions are compared in screen coordinates, because the light is
 * measured there and the finger drags there.
 */
#include "Engine/Core/World.h"
#include "Engine/Render/Camera.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Managers/CamerasManager.h"
#include "HiddenObjects/Data/HiddenObjectData.h"
#include "HiddenObjects/Presenters/HiddenObjectPresenter.h"
#include "Play/PlayTest.h"
#include "Playtest/Hand.h"
#include "Playtest/Players/Person.h"
#include "Playtest/Players/RoomSight.h"

#include <fmt/format.h>

namespace Vesperlock::Tests {
namespace {

using HiddenObjects::HiddenObjectPresenter;
using Playtest::RoomSight::Light;
using testing::HasSubstr;

// Ways of showing the list, passed to Enter as hints.
constexpr int PicturesId = 951;
constexpr int SilhouettesId = 952;
constexpr int NamesId = 953;
constexpr int AnagramsId = 954;
// Anomalies, passed to Enter as its last argument; the tests of the light need the darkness one.
constexpr int CalmId = 961;
constexpr int MysteryDarknessId = 963;

/// `play person` in a shipped room, past the tutorials.
class PersonPlayTest : public PlayTest {
protected:
    std::string Enter(std::string_view room, int progress, int hints, int anomaly) {
        return Run(fmt::format("idle\n enter {} {} {} {}\n wait 1", room, progress, hints, anomaly));
    }

    // A missing light is recorded as a failure but does not stop the caller, which goes on with an
    // empty Light. The fatal ASSERT macros cannot be used in a function that returns a value.
    static Light RequireLight() {
        const auto light = Playtest::RoomSight::DarknessLight();
        EXPECT_TRUE(light.has_value());
        return light.value_or(Light{});
    }

    /// The listed view nearest the light that the light does not reach.
    static HiddenObjectPresenter* ListedViewInTheDark(const Light& light) {
        const auto listed = Playtest::RoomSight::ListedObjects();
        const auto& camera = CamerasManager::Instance().SceneCamera();
        HiddenObjectPresenter* nearest = nullptr;
        float nearestDistance = 0;
        for (HiddenObjectPresenter* view : Engine::World::Current().FindComponents<HiddenObjectPresenter>()) {
            const bool isListed =
                std::ranges::any_of(listed, [&](const auto& entry) { return entry.Object == view->Data(); });
            const Vector2 point(camera.WorldToScreen(view->Owner().Transform().Position()));
            const float fromLight = glm::distance(point, light.Point);
            // With a radius of 100 and listed views 80, 150 and 300 away, this picks the one at
            // 150: the first is lit, the last is farther. If the light reaches every listed view,
            // the result stays null, so callers check it.
            if (isListed && fromLight > light.Radius && (nearest == nullptr || fromLight < nearestDistance)) {
                nearest = view;
                nearestDistance = fromLight;
            }
        }
        return nearest;
    }

    static bool IsSeen(const HiddenObjectPresenter& view) {
        // Sight is asked afresh on each call, so the answer follows the light as it moves.
        const auto seen = Playtest::RoomSight::SeenObjects();
        return std::ranges::any_of(seen, [&](const auto& object) { return object.View == &view; });
    }
};

TEST_F(PersonPlayTest, KnowsTheListByHowItIsShown) {
    constexpr std::array<std::pair<int, float>, 4> Modes{{{PicturesId, Playtest::Person::PictureRecognition},
                                                          {SilhouettesId, Playtest::Person::SilhouetteRecognition},
                                                          {NamesId, Playtest::Person::NameRecognition},
                                                          {AnagramsId, Playtest::Person::AnagramRecognition}}};
    for (const auto& [mode, recognition] : Modes) {
        Enter("Library", 3, mode, CalmId);
        const auto listed = Playtest::RoomSight::ListedObjects();
        // With an empty list the loop below would check nothing and the mode would pass.
        ASSERT_FALSE(listed.empty()) << mode;
        for (const auto& entry : listed) {
            EXPECT_EQ(entry.Recognition, recognition) << mode;
        }
    }
}

TEST_F(PersonPlayTest, SeesInTheDarkOnlyWhatTheLightReachesAndTakesTheLightThere) {
    Enter("Library", 4, PicturesId, MysteryDarknessId);
    const Light light = RequireLight();
    HiddenObjectPresenter* dark = ListedViewInTheDark(light);
    ASSERT_NE(dark, nullptr);
    EXPECT_FALSE(IsSeen(*dark));
    for (const auto& seen : Playtest::RoomSight::SeenObjects()) {
        // The rim counts as lit here, matching the strict comparison that picks the dark view.
        EXPECT_LE(glm::distance(seen.Point, light.Point), light.Radius) << seen.View->Owner().Path();
    }

    // Taken toward it by a finger, and the room with it near the screen's edge, the light shows it.
    const auto& camera = CamerasManager::Instance().SceneCamera();
    // Each drag covers half of the remaining way: from 400 pixels off it aims 200 ahead. The light
    // and the target are both measured again every time, since the target's place on the screen
    // can shift. Sixteen drags are the limit, so a light that never arrives fails the check below
    // instead of looping forever.
    for (int drags = 0; drags < 16 && !IsSeen(*dark); ++drags) {
        const Light now = RequireLight();
        const Vector2 target(camera.WorldToScreen(dark->Owner().Transform().Position()));
        Playtest::Hand(Game()).Drag(now.Point, now.Point + ((target - now.Point) * 0.5f));
        Run("wait 0.5");
    }
    EXPECT_TRUE(IsSeen(*dark));
}

TEST_F(PersonPlayTest, WinsALitRoomWithPictures) {
    Enter("Parlour", 3, PicturesId, CalmId);
    EXPECT_THAT(Run("play person"), HasSubstr("took every object in Parlour"));
}

// The pool of light shows too little of the room to sweep it again for each new entry of the list: a person wins the
// dark room as the story brings it only by going back to what they made out in passing.
TEST_F(PersonPlayTest, WinsTheDarkRoomByGoingBackToWhatItSaw) {
    Enter("Library", 4, SilhouettesId, MysteryDarknessId);
    EXPECT_THAT(Run("play person"), HasSubstr("took every object in Library"));
}

} // namespace
} // namespace Vesperlock::Tests
