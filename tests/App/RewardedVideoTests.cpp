/*
 * Checks the card that stands in for a rewarded video: it blocks touches while it is up and pays
 * out when it ends. The scene ties an offer to a small counting component, and the tests let time
 * pass, then look at what lies under a corner of the screen and at the count.
 */
#include "App/Modules.h"
#include "Engine/Content/TypeRegistry.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Services/RewardedVideoOffer.h"
#include "Support/RenderTest.h"

namespace Vesperlock::Tests {
namespace {

struct Purse final : Engine::Component {
    static void Describe(Engine::Schema<Purse>& schema) {
        // The scene names this action as "Purse:Purse.Reward": object, component, action.
        schema.Action("Reward", [](Purse& purse) { ++purse.Rewards; });
    }

    int Rewards = 0;
};

class RewardedVideoTest : public RenderTest {
protected:
    void AddTypes() override { Engine::TypeRegistry::Current().Add<Purse>(); }

    void SetUp() override {
        RenderTest::SetUp();
        StartGame();
        Wait(1);
        LoadScene(R"(
- {name: Purse, Purse: {}}
- {name: Offer, RewardedVideoOffer: {onCompleted: "Purse:Purse.Reward"}}
)");
    }

    static void Show() { Find<Engine::RewardedVideoOffer>("Offer").Show(); }

    static bool IsCornerCovered() {
        // Nothing under the corner gives null, which counts as uncovered.
        const Engine::SceneObject* touched = Engine::EventSystem::Current().ObjectAt({0, 0});
        return touched != nullptr && touched->PathEndsWith("VideoPlaceholder/Canvas/Curtain");
    }
};

TEST_F(RewardedVideoTest, TheCardTakesEveryTouchAndRewardsOnceWhenItEnds) {
    Show();
    Wait(3);
    // Asking again while the card is up must not earn a second reward.
    Show();
    EXPECT_TRUE(IsCornerCovered());
    EXPECT_EQ(Find<Purse>("Purse").Rewards, 0);
    Wait(6);
    EXPECT_FALSE(IsCornerCovered());
    EXPECT_EQ(Find<Purse>("Purse").Rewards, 1);

    // Once the card has ended, a new request is honoured and pays again.
    Show();
    Wait(6);
    EXPECT_EQ(Find<Purse>("Purse").Rewards, 2);
}

TEST_F(RewardedVideoTest, TheCardGoesAwayWhenWhoeverAskedForItIsGone) {
    Show();
    Find<Engine::RewardedVideoOffer>("Offer").Owner().Destroy();
    Wait(6);
    EXPECT_FALSE(IsCornerCovered());
    EXPECT_EQ(Find<Purse>("Purse").Rewards, 0);
}

} // namespace
} // namespace Vesperlock::Tests
