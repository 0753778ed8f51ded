/*
 * Plays the boosters and the anomalies of one room in a running game: commands go in as text, and
 * the outcome is read from signals, collections and scene objects. Each test begins with Enter,
 * which settles the town and opens the Parlour under a chosen anomaly. The booster tests then use
 * a booster, let game time run on and compare the room or the list with what it was before.
 * Several waits are chosen to fall on a given side of a strike or an ending, so they depend on
 * each other.
 */
#include "Engine/Core/Error.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/Text/Label.h"
#include "General/Data/BoosterData.h"
#include "General/Data/Collections/BoostersCollection.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Managers/CamerasManager.h"
#include "General/RulesTest.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/UserInterface/DialogSignals.h"
#include "HiddenObjects/Data/HiddenObjectsCollection.h"
#include "HiddenObjects/Signals/HiddenObjectSignals.h"
#include "Play/PlayTest.h"
#include "Playtest/Targets.h"

#include <fmt/format.h>

namespace Vesperlock::Tests {
namespace {

using HiddenObjects::HiddenObjectData;
using HiddenObjects::HiddenObjectsCollection;
using HiddenObjects::HiddenObjectState;
using HiddenObjects::PickupHiddenObjectSignal;

enum BoosterId { Bomb = 1101, Compass, Pointer, Clock, Lamp = 1106 };
enum AnomalyId { Calm = 961, DarkSpirits, MysteryDarkness };

/// The parlour at its first visit, whose list holds four objects, with the boosters at hand.
class RoomBoostersTest : public PlayTest {
protected:
    // Can also be called from inside a room, as the lamp test does to change anomalies. The second
    // idle lets the dialogs finish closing, and the anomaly is set before the enter command so
    // that the room opens with it.
    void Enter(int anomaly = Calm) {
        Run("idle");
        // The town's welcome, a quest or the daily bonus, waits for another day.
        SignalsManager::Instance().Send(HideAllDialogsSignal{});
        Run("idle");
        LocationsCollection::Instance().GetLocationById(902).SetAnomaly(anomaly);
        Run("enter Parlour\n idle");
    }

    // Takes a snapshot of the list, in its order. The pointers refer to the collection's own
    // objects, so entries of two snapshots can be compared by address.
    static std::vector<HiddenObjectData*> Listed() {
        std::vector<HiddenObjectData*> listed;
        HiddenObjectsCollection::Instance().GetHiddenObjectsByState(HiddenObjectState::Search, listed);
        return listed;
    }

    static BoosterData& Booster(int id) { return BoostersCollection::Instance().Require(id); }

    /// Only an active object is found.
    static Engine::SceneObject& Object(std::string_view path) { return *Engine::World::Current().Find(path); }

    /// Seconds of game time since then.
    double Since(double start) const { return Engine::Time::Elapsed() - start; }
};

// Each bomb strikes 0.2 seconds after its use and then at steps of 0.4. Used at 0 and 0.3, the two
// give 0.2, 0.6, 1.0 and 0.5, 0.9, 1.3, which interleave in the order expected below.
TEST_F(RoomBoostersTest, EachBombStrikesTheThreeObjectsThatWereListedWhenItWasUsed) {
    Enter();
    const std::vector<HiddenObjectData*> listed = Listed();
    ASSERT_EQ(listed.size(), 4U);
    double start = 0;
    std::vector<std::pair<double, const HiddenObjectData*>> strikes;
    const Engine::Object owner;
    auto& signals = SignalsManager::Instance();
    // Zero stands for not started yet, so only the first use sets the start and the second bomb
    // leaves it alone; all strikes are then timed from the same point.
    signals.AddListener<UseBoosterSignal>(
        &owner, [&](const UseBoosterSignal& /*signal*/) { start = start > 0 ? start : Engine::Time::Elapsed(); });
    signals.AddListener<PickupHiddenObjectSignal>(&owner, [&](const PickupHiddenObjectSignal& signal) {
        strikes.emplace_back(Since(start), signal.HiddenObjectData);
    });
    Run("tap Bomb");
    // A second bomb after the first has taken one; the first keeps its own three.
    Game().Wait(0.3 - Since(start));
    // Taken at about 0.3, between the strikes at 0.2 and 0.5, so listed[0] has gone and listed[1]
    // heads the new list.
    const std::vector<HiddenObjectData*> second = Listed();
    signals.Send(UseBoosterSignal{.BoosterId = Bomb});
    Game().Wait(1.2);

    const std::vector<std::pair<double, const HiddenObjectData*>> expected{
        {0.2, listed[0]}, {0.5, second[0]}, {0.6, listed[1]}, {0.9, second[1]}, {1.0, listed[2]}, {1.3, second[2]}};
    ASSERT_EQ(strikes.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        // Each wait ends on the frame after its time is up, and the later strikes follow five of them.
        EXPECT_NEAR(strikes[i].first, expected[i].first, 0.1) << "strike " << i;
        EXPECT_EQ(strikes[i].second, expected[i].second) << "strike " << i;
    }
    // Both bombs therefore aim at this object, at 0.5 and again at 0.6, and the pickup signal is
    // logged both times.
    EXPECT_EQ(second[0], listed[1]);
    Run("idle");
    EXPECT_EQ(Booster(Bomb).State(), BoosterState::Idle);
    EXPECT_THAT(Run("state"), testing::HasSubstr("item Bomb (111): 2"));
}

TEST_F(RoomBoostersTest, TheCompassCountsDownWhilePointingAndPansTheRoomFromTheEdge) {
    Enter();
    Run("tap Compass\n wait 0.4");
    EXPECT_EQ(Booster(Compass).State(), BoosterState::Active);
    // Kept from while the compass is active: the lookup finds only active objects, and the last
    // check needs the dial after it has been switched off.
    Engine::SceneObject& dial = Object("Compass Dial/Dial");
    EXPECT_EQ(Object("Compass Time").GetComponent<Engine::Label>().Text(), "15");
    // In the middle the room stands still.
    const Vector3 camera = CamerasManager::Instance().SceneCamera().Transform().Position();
    Run("wait 0.6");
    EXPECT_EQ(CamerasManager::Instance().SceneCamera().Transform().Position(), camera);
    EXPECT_EQ(Object("Compass Time").GetComponent<Engine::Label>().Text(), "14");

    Run("drag Dial 100,960\n wait 0.5");
    EXPECT_LT(CamerasManager::Instance().SceneCamera().Transform().Position().x, camera.x - 1);
    Run("wait 15");
    EXPECT_EQ(Booster(Compass).State(), BoosterState::Idle);
    EXPECT_FALSE(dial.IsSwitchedOn());
}

TEST_F(RoomBoostersTest, ThePointerBringsTheRoomRoundToTheFirstListedObjectAndMakesItPulse) {
    Enter();
    const SignalLog<HiddenObjects::HighlightHiddenObjectSignal> highlights;
    // The room is dragged aside first, so that the closeness checked at the end does not rest on
    // where the room opened.
    Run("drag 540,900 1000,900\n idle");
    const HiddenObjectData* first = HiddenObjectsCollection::Instance().GetFirstSearchingHiddenObject();
    Run("tap Pointer\n wait 2\n idle");
    ASSERT_EQ(highlights.Count(), 1);
    EXPECT_EQ(highlights.All[0].HiddenObjectData, first);
    EXPECT_EQ(first->State(), HiddenObjectState::Search);
    const Vector3 camera = CamerasManager::Instance().SceneCamera().Transform().Position();
    EXPECT_LT(glm::distance(Vector2(camera), Vector2(first->Position)), 3.0f);
    EXPECT_EQ(Booster(Pointer).State(), BoosterState::Idle);
}

TEST_F(RoomBoostersTest, TheLampIsOfferedOnlyInAHauntedRoomWhereItLiftsTheAnomalyForFifteenSeconds) {
    // A calm room has nothing for it to lift, so there is no lamp to spend.
    Enter();
    EXPECT_THROW(Playtest::Targets::TouchPoint("Lamp"), Engine::Error);
    EXPECT_NO_THROW(Playtest::Targets::TouchPoint("Bomb"));

    Enter(DarkSpirits);
    Engine::SceneObject& spirits = Object("Dark Spirits/Spirits");
    EXPECT_TRUE(spirits.IsSwitchedOn());
    EXPECT_THAT(Run("tap Lamp\n wait 1\n state"), testing::HasSubstr("item Lamp (116): 2\n"));
    EXPECT_FALSE(spirits.IsSwitchedOn());
    // One second has passed since the tap, so this reaches 15.5 and the spirits are back after
    // their 15.
    Run("wait 14.5");
    EXPECT_TRUE(spirits.IsSwitchedOn());
    // The other anomaly's child is off, so it is looked up from its parent; Object would not find
    // it.
    EXPECT_FALSE(Object("Mystery Darkness").Find("Darkness")->IsSwitchedOn());

    Enter(MysteryDarkness);
    Engine::SceneObject& darkness = Object("Mystery Darkness/Darkness");
    EXPECT_TRUE(darkness.IsSwitchedOn());
    EXPECT_FALSE(Object("Dark Spirits").Find("Spirits")->IsSwitchedOn());
    Run("tap Lamp\n wait 1");
    EXPECT_FALSE(darkness.IsSwitchedOn());
}

TEST_F(RoomBoostersTest, TheDarknessLightFollowsAFingerAndPansTheRoomNearTheEdge) {
    Enter(MysteryDarkness);
    Engine::SceneObject& light = Object("Mystery Darkness/Darkness/Light");
    const Vector3 camera = CamerasManager::Instance().SceneCamera().Transform().Position();
    Run("drag Light 100,960\n wait 1");
    // Both limits are measured from where the camera stood before the drag.
    EXPECT_LT(light.Transform().Position().x, camera.x - 2);
    EXPECT_LT(CamerasManager::Instance().SceneCamera().Transform().Position().x, camera.x - 1);
}

TEST_F(RoomBoostersTest, TheDarkSpiritsDriftToTheOtherSideOfTheRoomOnEveryLeg) {
    Enter(DarkSpirits);
    const Engine::Transform& cloud = Object("Dark Spirits/Spirits/Cloud").Transform();
    // A leg ends where the cloud turns back.
    std::vector<Vector2> ends;
    Vector2 last(cloud.LocalPosition());
    float heading = 0;
    for (int frame = 0; frame < 60 * 13; ++frame) {
        Game().Step();
        const Vector2 now(cloud.LocalPosition());
        // A frame without sideways movement keeps the old heading, so a pause at the end of a leg
        // does not hide the turn. With x at 6.9, 7.0, 7.0, 6.8 the steps are 0.1, 0 and -0.2, and
        // the end recorded is 7.0.
        if (const float step = now.x - last.x; step != 0) {
            if (heading != 0 && (step > 0) != (heading > 0)) {
                ends.push_back(last);
            }
            heading = step;
        }
        last = now;
    }
    ASSERT_GE(ends.size(), 3U);
    for (size_t i = 1; i < ends.size(); ++i) {
        // A negative product means that the two ends lie on opposite sides of x = 0, as with 7 and
        // -6.
        EXPECT_LT(ends[i].x * ends[i - 1].x, 0) << "leg " << i;
        EXPECT_GE(std::abs(ends[i].x), 5);
        EXPECT_LE(std::abs(ends[i].x), 9);
        EXPECT_GE(glm::distance(ends[i], ends[i - 1]), 5);
    }
}

} // namespace
} // namespace Vesperlock::Tests
