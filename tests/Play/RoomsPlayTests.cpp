#include "Engine/Core/RectTransform.h"
#include "Engine/Core/World.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Data/GameSessionData.h"
#include "General/Extensions/BalanceExtensions.h"
#include "General/RulesTest.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"
#include "HiddenObjects/Data/HiddenObjectsCollection.h"
#include "HiddenObjects/Data/HiddenObjectsMissesCollection.h"
#include "HiddenObjects/Data/LayoutCounts.h"
#include "Play/PlayTest.h"
#include "Playtest/Hand.h"
#include "Playtest/Seek.h"

#include <fmt/format.h>

namespace Vesperlock::Tests {
namespace {

using HiddenObjects::HiddenObjectData;
using HiddenObjects::HiddenObjectsCollection;
using testing::HasSubstr;

constexpr int MapId = 901;
constexpr int CalmId = 961;
constexpr int DarkSpiritsId = 962;
constexpr int MysteryDarknessId = 963;

/// A shipped room, played by touches on a fresh save.
class RoomsPlayTest : public PlayTest, public testing::WithParamInterface<std::string_view> {
protected:
    /// The save's progress decides between the presets of the first plays and a layout drawn for the level.
    void Enter(int progress, int anomaly = CalmId) {
        Run("idle");
        // What the town opened on the way home, a new level or a quest, waits for another day.
        SignalsManager::Instance().Send(HideAllDialogsSignal{});
        Run("idle");
        Room().SetProgress(progress);
        Room().UpdateLevel();
        Room().SetAnomaly(anomaly);
        Run(fmt::format("enter {}\n idle", GetParam()));
    }

    /// Wins the room by touches and goes home through the success dialog. Returns what `play` says.
    std::string Win() {
        const SignalLog<LocationSuccessSignal> successes;
        const int progress = Room().Progress();
        std::string said = Run("play");
        EXPECT_EQ(successes.Count(), 1) << "at progress " << progress;
        EXPECT_EQ(Room().Progress(), progress + 1);
        EXPECT_EQ(GameSessionData::Current().LocationMistakes, 0);
        Run("idle\n tap Continue\n idle");
        EXPECT_EQ(LocationsCollection::Instance().ActiveLocation()->Id(), MapId);
        return said;
    }

    static LocationData& Room() { return LocationsCollection::Instance().GetLocationById(LocationIdOf(GetParam())); }

    static int LocationIdOf(std::string_view room) {
        constexpr std::array<std::pair<std::string_view, int>, 4> Ids{
            {{"Parlour", 902}, {"Library", 903}, {"Conservatory", 904}, {"ClockTower", 905}}};
        return std::ranges::find(Ids, room, &std::pair<std::string_view, int>::first)->second;
    }
};

TEST_P(RoomsPlayTest, PlayWinsThePresetsAndADrawnLayoutAtEveryLevel) {
    // The two presets, then the first layout drawn at each level, and the last progress the rooms are proved for.
    std::vector<int> progresses{0, 1, 2};
    for (int progress = 3; progress <= 200; ++progress) {
        const int level = BalanceExtensions::CalculateLocationLevel(progress);
        if (level != BalanceExtensions::CalculateLocationLevel(progresses.back()) || progress == 200) {
            progresses.push_back(progress);
        }
    }
    for (const int progress : progresses) {
        Enter(progress);
        const int objects = progress < 2 ? 10 : HiddenObjects::LayoutCounts::ForLevel(Room().Level()).Searched;
        EXPECT_THAT(Win(), HasSubstr(fmt::format("took {} objects", objects))) << "at progress " << progress;
    }
}

TEST_P(RoomsPlayTest, PlayWinsUnderEitherAnomaly) {
    for (const int anomaly : {DarkSpiritsId, MysteryDarknessId}) {
        Enter(10, anomaly);
        Win();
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
    SkipTutorials(content);
    const TemporaryFolder data;
    Playtest::Driver game({.DataFolder = data.Path(), .ContentFolder = content.Path(), .Time = 1'800'000'000});
    game.Run("idle\n enter Parlour\n idle");
    // The three that are in sight, one after another: their slots are still fading when the yarn comes in.
    for (const std::string_view name : {"Object.Key", "Object.Teapot", "Object.Boot", "Object.Yarn"}) {
        Playtest::Seek(game, *HiddenObjectsCollection::Instance().GetHiddenObjectByName(name));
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
