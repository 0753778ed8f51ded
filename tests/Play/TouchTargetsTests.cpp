#include "Engine/Core/World.h"
#include "Engine/Input/Input.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"
#include "Play/PlayTest.h"
#include "Playtest/Reach.h"

namespace Vesperlock::Tests {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr int GemMillId = 906;

/// A finger that goes down in one place and lifts in another, with something opening while it is down.
class TouchTargetsTest : public PlayTest {
protected:
    /// Where a finger would touch the object, in pixels from the lower left.
    static Vector2 PointOf(std::string_view path) {
        Engine::SceneObject* object = Engine::World::Current().Find(path);
        EXPECT_NE(object, nullptr) << path;
        const auto reach = Playtest::Reach::Of(*object);
        EXPECT_TRUE(reach.Point) << path << " " << reach.Obstacle;
        return reach.Point.value_or(Vector2(0));
    }

    /// Lands at `from`, lets `meanwhile` happen, slides to wherever `to` then is (or stays) over `frames` frames and
    /// lifts.
    void Stroke(Vector2 from, const std::function<void()>& meanwhile, std::string_view to = {}, int frames = 1) {
        Engine::Input& input = Engine::Input::Current();
        input.FingerDown(0, from);
        Game().Step();
        meanwhile();
        const Vector2 end = to.empty() ? from : PointOf(to);
        for (int frame = 1; frame <= frames; ++frame) {
            input.FingerMove(0, from + (end - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
            Game().Step();
        }
        input.FingerUp(0, end);
        Game().Step();
    }
};

TEST_F(TouchTargetsTest, OnlyAFingerThatLandedOnAButtonPressesIt) {
    Run("idle\n enter GemMill\n idle\n give Clock -2");
    const auto timeRunsOut = [this] {
        LocationsCollection::Instance().GetLocationById(GemMillId).SetTimer(0.2f);
        Game().Wait(2);
    };
    const std::string bought = "item Gems (102): 8\n";
    Stroke(PointOf("Cell/Row:03/Column:03"), timeRunsOut, "Timeout Dialog/Dialog/Body/Use", 10);
    EXPECT_THAT(Run("idle\n state"), Not(HasSubstr(bought)));

    Stroke(PointOf("Timeout Dialog/Dialog/Body/Use"), [] {}, "Timeout Dialog/Dialog/Body/Use", 1);
    EXPECT_THAT(Run("idle\n state"), HasSubstr(bought));
}

TEST_F(TouchTargetsTest, OnlyAFingerThatLandedOnASceneObjectAndLiftsFromItTapsIt) {
    Run("idle");
    SignalsManager::Instance().Send(HideAllDialogsSignal{});
    Run("idle");
    const auto bankOpens = [] { SignalsManager::Instance().Send(ShowBankDialogSignal{}); };
    Stroke(PointOf("Buildings/Library"), bankOpens);
    EXPECT_THAT(Run("idle\n texts"), Not(HasSubstr("Repair Dialog")));

    Run("back\n idle");
    Stroke(PointOf("Buildings/Library"), [] {});
    EXPECT_THAT(Run("idle\n texts"), HasSubstr("Repair Dialog"));
}

} // namespace
} // namespace Vesperlock::Tests
