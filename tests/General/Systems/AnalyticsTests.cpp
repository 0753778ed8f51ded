/*
 * Sends game signals to the analytics systems and reads back the log file to which the service
 * writes its events. Tests start the service through StartAnalytics, cause events, then compare
 * the event texts in order. The failure tests swap the log's path for something that cannot be
 * written, before or after the start, because this is where the service meets its storage.
 */
#include "General/ServiceRulesTest.h"
#include "General/Signals/AnalyticsSignal.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/Locations/LocationSignals.h"
#include "General/Signals/TutorialSignals.h"

#include <filesystem>

namespace Vesperlock::Tests {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class AnalyticsTest : public ServiceRulesTest {
protected:
    // The second system calls Initialize on the first during start-up; the test makes no such call
    // itself.
    void StartAnalytics() { StartWith("AnalyticsSystem: {}, StartupCallsSystem: {calls: AnalyticsSystem.Initialize}"); }

    std::string LogPath() const { return Data.Path() + "/analytics.log"; }

    /// The lines of the log without their time and user.
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        std::istringstream lines(Data.Read("analytics.log"));
        // Time and user are read as single words, `std::ws` drops the gap after them, and getline
        // keeps the rest whole, so the tabs in "hidden_object_found\tname\tkey" survive.
        for (std::string time, user, event; lines >> time >> user >> std::ws && std::getline(lines, event);) {
            events.push_back(event);
        }
        return events;
    }
};

TEST_F(AnalyticsTest, SignalsTutorialStepsAndQuestsReachTheService) {
    StartAnalytics();
    Send(AnalyticsSignal("dialog_Shop.Main_shown"));
    Send(AnalyticsSignal("hidden_object_found", "name", "key"));
    Send(TutorialStepCompletedSignal{.Step = "01_AcceptFirstQuest"});
    // Of the four states only Accepted and Closed are reported. The quest's name,
    // Quest.First-Lamp, is put in lower case with its dot and dash turned into underscores, while
    // the dialog event above keeps its spelling.
    for (const auto state : {QuestState::Active, QuestState::Accepted, QuestState::Completed, QuestState::Closed}) {
        MoveQuestTo(state);
    }
    EXPECT_THAT(Events(), ElementsAre("game_loading_completed", "dialog_Shop.Main_shown",
                                      "hidden_object_found\tname\tkey", "tutorial_01_acceptfirstquest_step_completed",
                                      "quest_quest_first_lamp_accepted", "quest_quest_first_lamp_closed"));
}

TEST_F(AnalyticsTest, ALocationReportsItsVisitUpToTheEndOfTheRun) {
    StartAnalytics();
    LoadScene(R"(- {name: Room, LocationAnalyticsSystem: {locationDataId: 2, timeBoosterId: 1, bombBoosterId: 2,
                                                          compassBoosterId: 3, lampBoosterId: 3, lensBoosterId: 5}})");
    Step(2);
    // Booster 3 is set for both compass and lamp and gives two events. Booster 4 is set for none
    // and gives no event, so five uses still make five lines.
    for (const int booster : {5, 4, 3, 2, 1}) {
        Send(UseBoosterSignal{.BoosterId = booster});
    }
    // Ending the run is what produces the final exit event, so the log is read only after it.
    Restart();
    EXPECT_THAT(Events(), ElementsAre("game_loading_completed", "location_room_entered", "booster_pointer_used",
                                      "booster_compass_used", "booster_lamp_used", "booster_bomb_used",
                                      "booster_clock_used", "location_room_exited"));
}

TEST_F(AnalyticsTest, ALocationReportsItsResult) {
    // ReadyLocation reports the location ready on its first frame, in place of a view.
    Content.Write("scenes/location.yaml",
                  "- {name: Room, ReadyLocation: , LocationAnalyticsSystem: {locationDataId: 2}}");
    StartAnalytics();
    Enter(Room);
    Send(LocationFailedSignal{});
    Enter(Room);
    Send(LocationSuccessSignal{});
    // The second visit has no exit line, because the log is read while the room is still active.
    EXPECT_THAT(Events(), ElementsAre("game_loading_completed", "location_room_entered", "location_room_lose",
                                      "location_room_exited", "location_room_entered", "location_room_win"));
}

TEST_F(AnalyticsTest, AnUnavailableServiceIsNeverAskedAgain) {
    // A directory at the log's path makes it impossible to open as a file. It is removed after the
    // start, so a service that tried again would succeed and leave a line.
    std::filesystem::create_directory(LogPath());
    StartAnalytics();
    std::filesystem::remove(LogPath());
    Send(AnalyticsSignal("dropped"));
    EXPECT_THAT(InfoLines, Contains("Analytics initialization failed: UnavailableStorage"));
    EXPECT_TRUE(Events().empty());
}

TEST_F(AnalyticsTest, AFailingServiceDoesNotDisturbTheSender) {
    StartAnalytics();
    std::filesystem::remove(LogPath());
    // Every write to /dev/full fails for lack of space. The link replaces the log after the start,
    // so the error appears only because the path is opened again for the event.
    std::filesystem::create_symlink("/dev/full", LogPath());
    EXPECT_NO_THROW(Send(AnalyticsSignal("lost")));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No space left")));
}

} // namespace
} // namespace Vesperlock::Tests
