#include "General/Data/Collections/LocationsCollection.h"
#include "General/Data/Collections/QuestsCollection.h"
#include "Play/PlayTest.h"
#include "Playtest/Records.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace Vesperlock::Tests {
namespace {

using testing::HasSubstr;

/// Every tutorial step of the story, in the order a player meets them.
constexpr std::array StoryTutorialSteps{
    "tutorial_01_messageclosed_step_completed",
    "tutorial_02_firstobjectfound_step_completed",
    "tutorial_03_secondobjectfound_step_completed",
    "tutorial_04_thirdobjectfound_step_completed",
    "tutorial_08_messageclosed_step_completed",
    "tutorial_09_repairdialogshown_step_completed",
    "tutorial_10_libraryrepaired_step_completed",
    "tutorial_11_nextquestaccepted_step_completed",
    "tutorial_12_locationdialogshown_step_completed",
    "tutorial_13_fistactormessageclosed_step_completed",
    "tutorial_14_secondactormessageclosed_step_completed",
    "tutorial_23_collectioncombined_step_completed",
    "tutorial_36_avatarmessageclosed_step_completed",
    "tutorial_24_lowenergymessageclosed_step_completed",
    "tutorial_25_inventorydialogshown_step_completed",
    "tutorial_18_buyweaponstoreopened_step_completed",
    "tutorial_19_buyweaponcategorychanged_step_completed",
    "tutorial_20_buyweaponpurchased_step_completed",
    "tutorial_21_monsterpopupshown_step_completed",
    "tutorial_29_monstermessageclosed_step_completed",
    "tutorial_30_monstercardflipped_step_completed",
    "tutorial_31_monstermessageclosed_step_completed",
    "tutorial_32_monstermessageclosed_step_completed",
    "tutorial_33_monstercardflipped_step_completed",
    "tutorial_34_monstermessageclosed_step_completed",
    "tutorial_35_monsterlastcardflipped_step_completed",
    "tutorial_28_customizationpopupshown_step_completed",
    "tutorial_29_customizationcategorychanged_step_completed",
    "tutorial_30_customizationnewwearused_step_completed",
    "tutorial_15_match3messageclosed_step_completed",
    "tutorial_16_firstgemsswapped_step_completed",
    "tutorial_17_match3messageclosed_step_completed",
    "tutorial_18_secondgemsswapped_step_completed",
    "tutorial_19_match3messageclosed_step_completed",
    "tutorial_20_lastgemsswapped_step_completed",
    "tutorial_21_match3messageclosed_step_completed",
    "tutorial_37_linkscellsswapped_step_completed",
};

/// The whole story, from the first launch with its tutorials to the last quest, by touches alone.
class CampaignTest : public PlayTest {
protected:
    CampaignTest() { WithTutorials = true; }
};

TEST_F(CampaignTest, PlaysANewGameToTheEndByTouchesAndGoesOnAfterARestart) {
    EXPECT_THAT(Run("campaign LampOil"), HasSubstr("played"));
    Game().Restart();
    EXPECT_THAT(Run("campaign"), HasSubstr("played"));
    for (const QuestData* quest : Playtest::AllRecords<QuestData>(QuestsCollection::Instance())) {
        EXPECT_EQ(quest->State(), QuestState::Closed) << quest->AssetName();
    }

    // Each step in its turn; a tutorial that its trigger starts again repeats a step.
    std::vector<std::string> steps = LoggedTutorialSteps();
    steps.erase(std::unique(steps.begin(), steps.end()), steps.end());
    std::erase_if(steps, [seen = std::vector<std::string>()](const std::string& step) mutable {
        const bool again = std::ranges::find(seen, step) != seen.end();
        seen.push_back(step);
        return again;
    });
    EXPECT_THAT(steps, testing::ElementsAreArray(StoryTutorialSteps));
}

// The first launch takes the player into the parlour itself, with no dialog for the campaign to answer: that visit is
// an attempt as much as the later ones.
TEST_F(CampaignTest, CountsAnAttemptForEveryWinFromTheFirstLaunch) {
    const std::string output = Run("campaign SpareKey");
    const int wins = Playtest::FindRecord<LocationData>(LocationsCollection::Instance(), "Parlour").Progress();
    EXPECT_THAT(output, HasSubstr(fmt::format("in {} visits", wins)));
    EXPECT_THAT(output, HasSubstr(fmt::format("Parlour: {0} attempts, {0} wins", wins)));
}

/// Past the tutorials.
class CampaignLossTest : public PlayTest {};

TEST_F(CampaignLossTest, TriesALostLocationAgainUntilTheStoryGoesOn) {
    // A few seconds are too few for this level: the first attempt is lost while the campaign plays it.
    Run("idle\n enter GemMill 7 0 0\n wait 112");
    EXPECT_THAT(Run("campaign Sunstones"), HasSubstr("played"));
    EXPECT_EQ(Playtest::FindRecord<QuestData>(QuestsCollection::Instance(), "Sunstones").State(), QuestState::Closed);
    EXPECT_GT(Playtest::FindRecord<LocationData>(LocationsCollection::Instance(), "GemMill").Progress(), 7);
}

} // namespace
} // namespace Vesperlock::Tests
