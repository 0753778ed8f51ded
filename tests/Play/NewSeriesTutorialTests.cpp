#include "Engine/Core/World.h"
#include "General/Config/GeneralConfig.h"
#include "General/Data/BuildingData.h"
#include "General/Data/Collections/BuildingsCollection.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Data/Collections/QuestsCollection.h"
#include "General/Data/GameSessionData.h"
#include "Play/PlayTest.h"
#include "Playtest/Reach.h"

#include <fmt/format.h>

#include <sstream>

namespace Vesperlock::Tests {
namespace {

using testing::ElementsAreArray;
using testing::HasSubstr;

constexpr int SpareKeyId = 601;
constexpr int LampOilId = 603;
constexpr int FirstLightId = 604;
constexpr int LibraryId = 802;

/// A new player's first session, played by touches from the first launch, with the tutorials leading the way.
class NewSeriesTutorialTest : public PlayTest {
protected:
    NewSeriesTutorialTest() { WithTutorials = true; }

    static QuestState StateOf(int questId) { return QuestsCollection::Instance().Require(questId).State(); }

    /// Taps a button, and lets the game settle.
    void TapThrough(std::string_view button) { Run(fmt::format("tap \"{}\"\n idle", button)); }

    /// Takes on or collects the quests whose dialogs the town opens one after another.
    void ConfirmQuestDialogs() {
        while (IsShown("Quest Dialog/Dialog/Body/Confirm")) {
            TapThrough("Quest Dialog/Dialog/Body/Confirm");
        }
    }

    bool IsShown(std::string_view path) { return Run("texts").find(path) != std::string::npos; }

    /// Only the energy tutorial, on Granny's first quest, up to its last message, which has no button of its own.
    void OnlyTheEnergyTutorial() {
        Content.Write("prefabs/tutorials/first-launch.yaml", "name: Tutorials\n");
        Content.Write("prefabs/tutorials/parlour.yaml", "name: Tutorials\n");
        Content.Write("prefabs/tutorials/town.yaml", R"(
name: Tutorials
LowEnergyTutorialSystem: {questId: 601, message00Term: Tutorial.LowEnergy.Message00,
  message01Term: Tutorial.LowEnergy.Message01, titleTerm: Tutorial.LowEnergy.Title}
)");
        Run("idle\n tap Quest.GuardLamp.SpareKey/Wrapper/Button\n idle");
        TapThrough("Quest Dialog/Dialog/Body/Confirm");
        Run("wait 2\n idle");
        TapThrough("Location Dialog/Dialog/Close");
        TapThrough("Message Popup/Popup/Continue");
        Run("wait 1");
        EXPECT_THAT(Run("texts"), HasSubstr("Tea and pie"));
    }

    /// From the town, into a room by its building, won, and back.
    void PlayRoom(std::string_view building) {
        Run(fmt::format("tap {}\n idle", building));
        PlayFromLocationDialog();
    }

    void PlayFromLocationDialog() {
        Run("tap \"Location Dialog/Dialog/Body/Play\"\n idle");
        if (IsShown("Monologue Dialog")) {
            TapThrough("Monologue Dialog/Dialog/Body/Continue");
        }
        Run("play\n idle");
        TapThrough("Success Dialog/Dialog/Body/Continue");
    }
};

TEST_F(NewSeriesTutorialTest, TheFirstLaunchIsLedFromTheParlourThroughTheFirstQuests) {
    // The parlour opens at once, without a timer, and Granny explains; arrows lead to the first three finds.
    EXPECT_THAT(Run("idle\n state"), HasSubstr("location: Parlour (902)"));
    EXPECT_GT(LocationsCollection::Instance().RequireActiveLocation().Timer(), 3600);
    TapThrough("Monologue Dialog/Dialog/Body/Continue");
    Run("tap \"Objects/Key On The Table\"\n wait 2.5\n tap Objects/Teapot\n wait 2.5\n tap \"Objects/Teddy Bear\"");
    Run("play\n idle");
    TapThrough("Success Dialog/Dialog/Body/Continue");

    // Back in town with the key: the library is shown, repaired, and its librarian's quest taken on.
    EXPECT_THAT(Run("state"), HasSubstr("location: Map (901)"));
    TapThrough("Monologue Dialog/Dialog/Body/Continue");
    Run("tap Buildings/Library/Destroyed\n idle");
    TapThrough("Repair Dialog/Dialog/Body/Repair");
    Run("wait 2.5\n idle\n tap Quest.GuardLamp.LampWick/Wrapper/Button\n idle");
    TapThrough("Monologue Dialog/Dialog/Body/Continue");
    TapThrough("Monologue Dialog/Dialog/Body/Continue");
    TapThrough("Quest Dialog/Dialog/Body/Confirm");

    // The wick brings the first new level, and with it Pim.
    PlayRoom("Buildings/Library/Normal");
    TapThrough("Quest Dialog/Dialog/Body/Confirm");
    TapThrough("New Level Dialog/Dialog/Body/Continue");
    // He calls his building what the town calls it.
    EXPECT_THAT(Run("idle\n texts"), HasSubstr("Pim, from the conservatory."));
    TapThrough("Monologue Dialog/Dialog/Body/Continue");
    TapThrough("Monologue Dialog/Dialog/Body/Continue");

    // Pim's oil and Granny's spare key both come from the parlour.
    // Each quest's hint opens the parlour's dialog.
    for (const std::string_view quest : {"SpareKey", "LampOil"}) {
        Run(fmt::format("tap Quest.GuardLamp.{}/Wrapper/Button\n idle", quest));
        TapThrough("Quest Dialog/Dialog/Body/Confirm");
        Run("wait 2\n idle");
        PlayFromLocationDialog();
        ConfirmQuestDialogs();
    }
    for (int visit = 0; visit < 6; ++visit) {
        ConfirmQuestDialogs();
        if (StateOf(LampOilId) == QuestState::Closed && StateOf(SpareKeyId) == QuestState::Closed) {
            break;
        }
        PlayRoom("Buildings/Manor/Normal");
    }
    ASSERT_EQ(StateOf(LampOilId), QuestState::Closed);
    ASSERT_EQ(StateOf(SpareKeyId), QuestState::Closed);

    // The first lamp is combined where the arrow shows, and then the player is shown their portrait.
    Run("tap Quest.GuardLamp.FirstLight/Wrapper/Button\n idle");
    TapThrough("Quest Dialog/Dialog/Body/Confirm");
    Run("tap CollectionsButton\n idle\n wait 0.5");
    TapThrough("UI.Collections.Combine#10074036");
    Run("wait 2\n idle\n back\n idle\n tap Quest.GuardLamp.FirstLight/Wrapper/Button\n idle");
    ConfirmQuestDialogs();
    ASSERT_EQ(StateOf(FirstLightId), QuestState::Closed);
    TapThrough("Message Popup/Popup/Continue");

    // Pim's next quest costs energy: where it is counted, and where food is kept.
    Run("tap Quest.Glasshouse.Panes/Wrapper/Button\n idle");
    TapThrough("Monologue Dialog/Dialog/Body/Continue");
    TapThrough("Quest Dialog/Dialog/Body/Confirm");
    // Its hint opens the conservatory's repairs first; the tutorial speaks once they are closed.
    Run("wait 2\n idle");
    EXPECT_THAT(Run("texts"), testing::Not(HasSubstr("Message Popup")));
    TapThrough("Repair Dialog/Dialog/Close");
    TapThrough("Message Popup/Popup/Continue");
    Run("wait 1\n tap InventoryButton\n idle");

    EXPECT_THAT(
        LoggedTutorialSteps(),
        ElementsAreArray(
            {"tutorial_01_messageclosed_step_completed", "tutorial_02_firstobjectfound_step_completed",
             "tutorial_03_secondobjectfound_step_completed", "tutorial_04_thirdobjectfound_step_completed",
             "tutorial_08_messageclosed_step_completed", "tutorial_09_repairdialogshown_step_completed",
             "tutorial_10_libraryrepaired_step_completed", "tutorial_11_nextquestaccepted_step_completed",
             "tutorial_12_locationdialogshown_step_completed", "tutorial_13_fistactormessageclosed_step_completed",
             "tutorial_14_secondactormessageclosed_step_completed", "tutorial_23_collectioncombined_step_completed",
             "tutorial_36_avatarmessageclosed_step_completed", "tutorial_24_lowenergymessageclosed_step_completed",
             "tutorial_25_inventorydialogshown_step_completed"}));
    EXPECT_THAT(Run("state"), HasSubstr("holds: pause")); // only the inventory's
    EXPECT_THAT(Run("texts"), testing::Not(HasSubstr("Message Popup")));
}

TEST_F(NewSeriesTutorialTest, LeavingTheTownUnderTheLastEnergyMessageTakesTheMessageAway) {
    OnlyTheEnergyTutorial();

    // The message has no button of its own; the player goes to the parlour instead of opening the bag, and back.
    PlayRoom("Buildings/Manor/Normal");
    EXPECT_THAT(LoggedTutorialSteps(), ElementsAreArray({"tutorial_24_lowenergymessageclosed_step_completed"}));
    EXPECT_THAT(Run("state"), HasSubstr("holds: none"));
    EXPECT_THAT(Run("texts"), testing::Not(HasSubstr("Message Popup")));
}

TEST_F(NewSeriesTutorialTest, TheLastEnergyMessageGivesWayToADialogThePlayerOpensMeanwhile) {
    OnlyTheEnergyTutorial();
    Run("tap StoreButton\n idle");
    EXPECT_THAT(Run("texts"), testing::Not(HasSubstr("Message Popup")));
    const auto buy =
        Playtest::Reach::Of(*Engine::World::Current().Find("Store Dialog/Dialog/Body/List/Products/Product/Buy"));
    EXPECT_TRUE(buy.Point) << buy.Obstacle;

    // Back in the town the message still waits for the bag.
    Run("back\n idle");
    EXPECT_THAT(Run("texts"), HasSubstr("Tea and pie"));
    TapThrough("InventoryButton");
    EXPECT_THAT(LoggedTutorialSteps(), testing::Contains("tutorial_25_inventorydialogshown_step_completed"));
}

TEST_F(NewSeriesTutorialTest, ARoomIsUntimedUpToItsProgressAndTimedFromTheNextOn) {
    Content.Write("prefabs/tutorials/first-launch.yaml", "name: Tutorials\n");
    Content.Write("prefabs/tutorials/parlour.yaml",
                  "name: Tutorials\nInfiniteTimeTutorialSystem: {locationProgress: 1}\n");
    Run("idle");
    LocationData& parlour = LocationsCollection::Instance().GetLocationById(902);
    for (const int progress : {1, 2}) {
        parlour.SetProgress(progress);
        Run("enter Parlour\n wait 0.5");
        // The clock has run for a moment since play began.
        EXPECT_NEAR(parlour.Timer(), progress <= 1 ? 59940 : GeneralConfig::Current().LocationDuration(), 3)
            << "at progress " << progress;
        Run("enter Map\n idle");
    }
}

TEST_F(NewSeriesTutorialTest, TheCombineArrowWaitsForALampThatCanBeCombined) {
    // Only the town's tutorials.
    for (const char* file : {"first-launch", "parlour", "library"}) {
        Content.Write(fmt::format("prefabs/tutorials/{}.yaml", file), "name: Tutorials\n");
    }
    Run("idle");
    // Taken on with none of the lamp's parts held, as after it was combined once already.
    QuestsCollection::Instance().Require(FirstLightId).SetState(QuestState::Accepted);
    Run("idle\n tap CollectionsButton\n idle\n wait 1\n back\n idle");
    EXPECT_THAT(LoggedTutorialSteps(), testing::IsEmpty());
}

TEST_F(NewSeriesTutorialTest, TheLibraryTutorialEndsQuietlyWhenTheLibraryWasRepairedWhileGrannySpoke) {
    for (const char* file : {"first-launch", "parlour", "library"}) {
        Content.Write(fmt::format("prefabs/tutorials/{}.yaml", file), "name: Tutorials\n");
    }
    Run("idle\n give LibraryKey 1\n idle");
    BuildingsCollection::Instance().Require(LibraryId).SetState(BuildingState::Normal);
    Run("tap \"Monologue Dialog/Dialog/Body/Continue\"\n wait 2\n idle");
    EXPECT_THAT(LoggedTutorialSteps(), ElementsAreArray({"tutorial_08_messageclosed_step_completed"}));
}

TEST_F(NewSeriesTutorialTest, OnlyTheFirstLaunchOpensInTheParlour) {
    EXPECT_THAT(Run("idle\n state"), HasSubstr("location: Parlour (902)"));
    Game().Restart();
    EXPECT_THAT(Run("idle\n state"), HasSubstr("location: Map (901)"));
}

} // namespace
} // namespace Vesperlock::Tests
