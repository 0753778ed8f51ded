/*
 * Checks how the game manager turns input, application events and tutorial signals into game
 * state, and what its console commands do to item counts. The fixture starts the game and then
 * loads a scene holding the manager, whose item ids decide which counts the commands change.
 */
#include "General/Managers/GameManager.h"

#include "Engine/Input/Input.h"
#include "General/Data/GameSessionData.h"
#include "General/Data/Items/ItemKinds.h"
#include "General/RulesTest.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/Input/InputSignals.h"
#include "General/Signals/TutorialSignals.h"

namespace Vesperlock::Tests {
namespace {

class GameManagerTest : public RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        Start();
        LoadScene("- {name: Game, GameManager: {energyItemId: 3, gemItemId: 2, coinItemId: 1}}");
    }
};

TEST_F(GameManagerTest, TheBackKeyAndLeavingBecomeOneSignalEach) {
    const SignalLog<InputBackSignal> back;
    const SignalLog<GameStoppedSignal> stopped;
    Engine::Input::Current().PressBack();
    // Several frames pass, so a key press reported in more than one of them would be counted.
    Step(3);
    EXPECT_EQ(back.Count(), 1);

    auto& application = Engine::Application::Current();
    application.SetPaused(true);
    // Resuming sends nothing: the pause accounts for the first stop and quitting for the second.
    application.SetPaused(false);
    EXPECT_EQ(stopped.Count(), 1);
    application.Quit();
    EXPECT_EQ(stopped.Count(), 2);
}

TEST_F(GameManagerTest, OneHideEndsTheTutorialHoweverManyShowsCameBefore) {
    const auto expectShownThenHidden = [](auto show) {
        Send(show);
        // Two shows and one hide must leave the flag off, so shows are not counted.
        Send(show);
        EXPECT_TRUE(GameSessionData::Current().HasActiveTutorial);
        Send(TutorialHideSignal{});
        EXPECT_FALSE(GameSessionData::Current().HasActiveTutorial);
    };
    expectShownThenHidden(TutorialShowPointerSignal{});
    expectShownThenHidden(TutorialShowMessageSignal{});
    expectShownThenHidden(TutorialShowMaskPointSignal{});
}

TEST_F(GameManagerTest, ConsoleCommandsChangeCounts) {
    // Well above the limit, so the reset has to lower the count, not just fill it up.
    Item(Energy).SetCount(9999, "test");
    GameManager::Instance().ConsoleResetEnergyCmd();
    GameManager::Instance().ConsoleAddGemsCmd();
    GameManager::Instance().ConsoleAddCoinsCmd();
    GameManager::ConsoleAddItemCmd("Item.Coins", -30);
    GameManager::ConsoleAddItemCmd("item.coins", 1);

    EXPECT_EQ(Item(Energy).Count(), Item<EnergyItemData>(Energy).MaxEnergy());
    EXPECT_EQ(Item(Gems).Count(), 105);
    // Coins start at 100; the command adds 400 and the named item loses 30, which gives 470. The
    // lower-case name matches no item, so its 1 is not added and an error is logged instead.
    EXPECT_EQ(Item(Coins).Count(), 470);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Item with name item.coins not found."));
}

} // namespace
} // namespace Vesperlock::Tests
