#include "General/Data/Collections/QuestsCollection.h"
#include "Play/PlayTest.h"

namespace Vesperlock::Tests {
namespace {

using testing::HasSubstr;

class CampaignTest : public PlayTest {};

TEST_F(CampaignTest, PlaysANewGameByTouchesAndGoesOnAfterARestart) {
    EXPECT_THAT(Run("campaign LampOil"), HasSubstr("played"));
    Game().Restart();
    EXPECT_THAT(Run("campaign Clues"), HasSubstr("played"));
    // The opening chain, from the spare key to the clues of the moth.
    for (int quest = 601; quest <= 608; ++quest) {
        EXPECT_EQ(QuestsCollection::Instance().Require(quest).State(), QuestState::Closed) << quest;
    }
}

} // namespace
} // namespace Vesperlock::Tests
