/*
 * Checks which reminders are scheduled when the player leaves the game, by reading the text file
 * they are written to. Leaving means pausing or quitting the application, and the next start
 * clears the file.
 */
#include "Engine/Localization/Localization.h"
#include "General/Data/Items/ItemKinds.h"
#include "General/RulesTest.h"

namespace Vesperlock::Tests {
namespace {

class NotificationSystemTest : public RulesTest {
protected:
    // Leaves the loading to the caller, so a test can act before the data is there. The texts
    // borrow item and location terms that already have translations.
    void WakeNotifications() {
        Wake();
        LoadScene(R"(
- name: Notifications
  NotificationSystem: {energyItemId: 3, energyRestoredTitleTerm: Item.Energy, energyRestoredNotificationTerm: Item.Gems,
                       backToGameTitleTerm: Location.Map, backToGameNotificationTerm: Location.Room}
)");
    }

    // Counts down from the current maximum, so the gap stays right at any level.
    static void SetMissingEnergy(int missing) {
        Item(Energy).SetCount(Item<EnergyItemData>(Energy).MaxEnergy() - missing, "test");
    }

    static void LeaveAndReturn() {
        Engine::Application::Current().SetPaused(true);
        Engine::Application::Current().SetPaused(false);
    }

    std::string Scheduled() const { return Data.Read("notifications.txt"); }
};

TEST_F(NotificationSystemTest, LeavingWithMissingEnergySchedulesBothUntilTheNextStart) {
    WakeNotifications();
    ASSERT_TRUE(Load());
    Now = 2'000'000'000;
    SetMissingEnergy(9);
    LeaveAndReturn();
    SetMissingEnergy(3);
    Engine::Localization::SetCurrentLanguage("ru");
    LeaveAndReturn();
    const std::string both = "10000\tVSPK#0\t2000000360\tЭнергия\tСамоцветы\n"
                             "10001\tVSPK#0\t2000084600\tГород\tКомната\n";
    EXPECT_EQ(Scheduled(), both);
    EXPECT_THAT(InfoLines.back(), testing::StartsWith("Time to full energy restore: 360, "));

    SetMissingEnergy(0);
    Engine::Application::Current().Quit();
    EXPECT_EQ(Scheduled(), both);

    Restart();
    WakeNotifications();
    // Cleared on waking, before any data is loaded.
    EXPECT_EQ(Scheduled(), "");
}

TEST_F(NotificationSystemTest, LeavingDuringTheLoadingOrWithAnAbsurdCountIsHarmless) {
    WakeNotifications();
    LeaveAndReturn();
    EXPECT_EQ(Scheduled(), "");

    ASSERT_TRUE(Load());
    // Over two billion missing units at 120 seconds each would not fit an int. The other reminder
    // must still be scheduled.
    Item(Energy).ChangeCount(std::numeric_limits<int>::min(), "test");
    Engine::Application::Current().Quit();
    EXPECT_THAT(Scheduled(), testing::HasSubstr("10001"));
}

} // namespace
} // namespace Vesperlock::Tests
