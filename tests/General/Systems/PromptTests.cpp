/*
 * Tests two prompts, the daily bonus and the request for a rating, which depend on a quest's state
 * and must wait for a free screen. Each test occupies the screen with a pause, meets the
 * condition, checks that nothing is shown, and then frees the screen.
 */
#include "Engine/Storage/Preferences.h"
#include "General/Data/GameSessionData.h"
#include "General/Data/SessionHold.h"
#include "General/ServiceRulesTest.h"
#include "General/Signals/UserInterface/DialogSignals.h"
#include "General/Systems/DailyRewardSystem.h"

namespace Vesperlock::Tests {
namespace {

// Key of the pause that stands for an open dialog; Resume must get the same key.
constexpr int OpenDialog = 1000;

class PromptTest : public ServiceRulesTest {};

TEST_F(PromptTest, TheDailyBonusNeedsItsQuestClosedAndTheCoolDownOver) {
    StartWith("RateSystem: {questId: 7, requiredState: Intro}");
    constexpr int Today = 1'900'000'000;
    constexpr int Day = 86'400;
    struct Case {
        QuestState State;
        std::optional<int> LastClaim;
        int Offers;
    };
    // The cases without a claim come first, since a stored claim time stays in the preferences for
    // the cases after it.
    for (const auto& [state, lastClaim, offers] : {
             Case{QuestState::Accepted, std::nullopt, 0},
             Case{QuestState::Closed, std::nullopt, 1},
             Case{QuestState::Closed, Today - Day, 1},
             Case{QuestState::Closed, Today - Day + 1, 0},
             Case{QuestState::Closed, std::numeric_limits<int>::max(), 0},
         }) {
        MoveQuestTo(state);
        if (lastClaim) {
            Engine::Preferences::Current().SetInt(DailyRewardSystem::LastClaimTimeKey, *lastClaim);
        }
        const SignalLog<ShowDailyBonusDialogSignal> shown;
        GameSessionData::Current().Pause(OpenDialog);
        // With half a second short of Today, a claim 86399.5 seconds old is old enough and one of
        // 86398.5 is not. A claim time in the future also blocks the offer.
        Now = Today - 0.5;
        LoadScene("- {name: Map, DailyRewardSystem: {questId: 7}}");
        Wait(3);
        EXPECT_EQ(shown.Count(), 0);
        GameSessionData::Current().Resume(OpenDialog);
        Wait(3);
        EXPECT_EQ(shown.Count(), offers) << lastClaim.value_or(0);
    }
}

TEST_F(PromptTest, TheRatePromptWaitsForAFreeScreenThroughALocationSwitch) {
    StartWith("RateSystem: {questId: 7, requiredState: Closed}");
    const SignalLog<ShowRateDialogSignal> shown;
    MoveQuestTo(QuestState::Accepted);
    Step(2);
    GameSessionData::Current().Pause(OpenDialog);
    MoveQuestTo(QuestState::Closed);
    // The switch has a pause of its own, and its end must not release the prompt while the
    // dialog's pause is still held.
    Enter(Map);
    EXPECT_EQ(shown.Count(), 0);
    GameSessionData::Current().Resume(OpenDialog);
    Step();
    EXPECT_EQ(shown.Count(), 1);
}

TEST_F(PromptTest, TheRatePromptWaitsBehindADialogThatTheQueueHasLinedUp) {
    StartWith("RateSystem: {questId: 7, requiredState: Closed}");
    const SignalLog<ShowRateDialogSignal> shown;
    MoveQuestTo(QuestState::Accepted);
    Step(2);
    auto win = SessionHold::Pause(OpenDialog);
    // Queued before the quest closes, so it goes first when the hold is released; the prompt is
    // counted 0 times while it is up and once after.
    QueuedQuestDialog questDialog;
    MoveQuestTo(QuestState::Closed);
    Step(3);
    EXPECT_EQ(ShownWhileAndAfter(win, questDialog, shown), std::pair(0, 1));
}

} // namespace
} // namespace Vesperlock::Tests
