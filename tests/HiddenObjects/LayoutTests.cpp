/*
 * Checks how many views a room places, which ones it picks and the state each starts in. The table
 * test calls LayoutCounts alone, while the others write a room through RoomTest, enter it and read
 * the placed records back in placement order.
 */
#include "General/Signals/GameSignals.h"
#include "HiddenObjects/Data/LayoutCounts.h"
#include "HiddenObjects/RoomTest.h"

namespace Vesperlock::Tests {
namespace {

using HiddenObjects::LayoutCounts;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(LayoutCounts, GrowWithTheSquareRootOfTheLevelInSinglePrecision) {
    struct Case {
        int Level;
        float Threshold;
        int Visible;
        int Searched;
    };
    // The rows fit sqrt((level + 1) / 5) rounded to a tenth, then 40 and 16 times that, rounded.
    // For level 2 that is 0.775, so 0.8, then 32 visible and 12.8, so 13 searched.
    for (const Case& expected :
         {Case{0, 0.4f, 16, 6}, Case{1, 0.6f, 24, 10}, Case{2, 0.8f, 32, 13}, Case{3, 0.9f, 36, 14}, Case{4, 1, 40, 16},
          Case{9, 1.4f, 56, 22}, Case{19, 2, 80, 32}}) {
        const LayoutCounts counts = LayoutCounts::ForLevel(expected.Level);
        EXPECT_FLOAT_EQ(counts.Threshold, expected.Threshold) << "level " << expected.Level;
        EXPECT_EQ(counts.Visible, expected.Visible) << "level " << expected.Level;
        EXPECT_EQ(counts.Searched, expected.Searched) << "level " << expected.Level;
    }
}

class Layout : public RoomTest {
protected:
    /// Thirty easy views of thirty objects, and one of middling difficulty.
    static std::vector<View> EasyViews() {
        std::vector<View> views;
        views.reserve(31);
        for (int i = 0; i < 30; ++i) {
            views.push_back({.Object = i, .Difficulty = 0.4f});
        }
        // Level 0 has a threshold of 0.4, which the other thirty views just meet and this one
        // exceeds.
        views.push_back({.Object = 30, .Difficulty = 0.5f});
        return views;
    }
};

TEST_F(Layout, AGeneratedOneIsSizedByTheLevelAndTheSameOnEveryVisit) {
    Play(EasyViews());
    const std::vector<std::string> first = Placed();
    ASSERT_EQ(first.size(), 16);
    for (size_t i = 0; i < first.size(); ++i) {
        // The first six picks are to be found; four of them are listed at once.
        const char* state = i < 4 ? " Search" : i < 6 ? " Queued" : " Active";
        EXPECT_THAT(first[i], HasSubstr(state)) << i;
        EXPECT_THAT(first[i], testing::Not(HasSubstr("V30 "))) << "too hard for level 0";
    }

    // Going to the map and back lays the room out anew, so equal lists mean that the choice
    // follows from the progress.
    Enter(Map);
    Enter(RulesTest::Room);
    EXPECT_EQ(Placed(), first);
    Room().SetProgress(1);
    Enter(Map);
    Enter(RulesTest::Room);
    EXPECT_NE(Placed(), first);
}

TEST_F(Layout, FewCandidatesAreAllToBeFound) {
    std::vector<View> views(12);
    for (int i = 0; i < 12; ++i) {
        views[i].Object = i;
    }
    Play(views, 18); // Level 4: every view is a candidate, and 40 are asked for.
    EXPECT_EQ(Placed().size(), 12);
    // Level 4 asks for 16 to be found, more than the 12 there are, so no view is left as Active
    // scenery.
    EXPECT_EQ(InState(HiddenObjectState::Search).size() + InState(HiddenObjectState::Queued).size(), 12);
}

TEST_F(Layout, APresetForTheProgressWinsWhateverTheLevel) {
    // V3 is as hard as a view of level 4 may be, yet is placed because the preset names it. Two
    // presets share progress 31 and the first one wins; its visible views come before its searched
    // ones.
    Play({{.Object = 0}, {.Object = 1}, {.Object = 2}, {.Object = 3, .Difficulty = 1}}, 31,
         "{progress: 31, visiblePresenters: [V3], searchPresenters: [V1, V0]},"
         "{progress: 31, visiblePresenters: [V2], searchPresenters: [V0]}");
    EXPECT_THAT(Placed(), ElementsAre("V3 Active", "V1 Search", "V0 Search"));
}

TEST_F(Layout, GivesUpWhenTheCandidatesHoldTooFewObjectsAndTheRoomNeverGetsReady) {
    // Two places of one object, and both are asked for.
    Build({{.Object = 0, .Difficulty = 0}, {.Object = 0, .Difficulty = 0}});
    Start();
    // The signal is sent by hand and time is run, because this room does not get as far as play.
    Send(ChangeLocationSignal{.LocationId = RulesTest::Room});
    Wait(5);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Too many iterations. Please fix algorithm.")));
    EXPECT_TRUE(Session().Paused());
}

} // namespace
} // namespace Vesperlock::Tests
