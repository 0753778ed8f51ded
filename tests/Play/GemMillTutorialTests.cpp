/*
 * Plays the gem mill through its tutorials by sending text commands to the game and reading back
 * its texts, state and logged steps. Each visit sets the location's progress, enters, and answers
 * what the tutorial shows with taps and swaps that must match; a shared check then finds nothing
 * of the tutorial left and plays the level to a win. Visits within a test follow one another, so
 * logged steps add up across them. With straying on, the same visits are mixed with touches that
 * the tutorial did not ask for.
 */
#include "General/Data/Collections/LocationsCollection.h"
#include "General/RulesTest.h"
#include "Match3/Signals/Match3Signals.h"
#include "Play/PlayTest.h"

#include <fmt/format.h>

#include <utility>

namespace Vesperlock::Tests {
namespace {

using Match3::Match3ModificationCollectedSignal;
using testing::ElementsAreArray;
using testing::HasSubstr;

constexpr int GemMillId = 906;
constexpr std::string_view Continue = "Monologue Dialog/Dialog/Body/Continue";
// In pixels of the 1080 by 1920 screen.
constexpr std::string_view BoardCorner = "120,1650";
// Here y grows downwards: 90 is near the top, the corner's 1650 near the bottom.
constexpr std::string_view PauseButton = "990,90";
constexpr std::string_view ScreenMiddle = "540,960";

// The row comes first in the name although x is the column: {3, 2} gives "Cell/Row:02/Column:03".
// The quotes are part of the result, ready for a command.
std::string CellName(Vector2Int cell) {
    return fmt::format("\"Cell/Row:{:02}/Column:{:02}\"", cell.y, cell.x);
}

/// The gem mill's first plays with its tutorials, and no other tutorial.
class GemMillTutorialTest : public PlayTest {
protected:
    GemMillTutorialTest() {
        WithTutorials = true;
        // Each of these is replaced by a file that holds a name and no tutorial, before the test
        // body runs its first command.
        for (const char* file : {"first-launch", "town", "parlour", "library"}) {
            Content.Write(fmt::format("prefabs/tutorials/{}.yaml", file), "name: Tutorials\n");
        }
    }

    // The progress is set before entering because it decides which play this is: 0, 1 and 2 are
    // guided, 3 is the mill already won.
    void EnterAtProgress(int progress) {
        Run("idle");
        LocationsCollection::Instance().GetLocationById(GemMillId).SetProgress(progress);
        Run(fmt::format("enter {}\n idle", GemMillId));
    }

    // The target is quoted because paths such as Continue have spaces in them.
    void TapThrough(std::string_view target) { Run(fmt::format("tap \"{}\"\n idle", target)); }

    /// Swipes from one cell to its neighbour, and says whether gems were collected for it.
    bool SwipeMatches(Vector2Int from, Vector2Int to) {
        // A new log for each swipe, opened before the drag, so gems collected earlier cannot pass
        // for this swipe's match.
        const SignalLog<Match3ModificationCollectedSignal> collected;
        Run(fmt::format("drag {} {}\n wait 1\n idle", CellName(from), CellName(to)));
        return collected.Count() > 0;
    }

    /// What a player might touch instead of what is shown, whatever covers it: the board's lower left corner and the
    /// pause button.
    void TapElsewhere() {
        Run(fmt::format("tap {}\n wait 0.3\n tap {}\n wait 0.3\n idle", BoardCorner, PauseButton));
        // The pause tap may or may not get through. A dialog that it opened would stay in the way
        // of the next swipe.
        if (Run("texts").find("Pause Dialog") != std::string::npos) {
            TapThrough("Pause Dialog/Dialog/Close");
        }
    }

    /// The guided swaps of the first, second and third plays.
    static constexpr std::pair<Vector2Int, Vector2Int> BasicsSwaps[] = {
        {{3, 2}, {2, 2}}, {{4, 2}, {4, 3}}, {{4, 3}, {4, 4}}};
    static constexpr std::pair<Vector2Int, Vector2Int> StripeSwap = {{3, 2}, {3, 3}};
    static constexpr std::pair<Vector2Int, Vector2Int> PlateSwap = {{3, 3}, {3, 4}};

    // Three rounds of closing a message and swapping, then a fourth message: together the seven
    // steps numbered 15 to 21. Stray touches come both before a message is closed and while its
    // swap is awaited.
    void PlayFirstVisit(bool straying) {
        EnterAtProgress(0);
        for (const auto& [from, to] : BasicsSwaps) {
            if (straying) {
                TapElsewhere();
            }
            TapThrough(Continue);
            if (straying) {
                TapElsewhere();
            }
            EXPECT_TRUE(SwipeMatches(from, to)) << "swap " << from.x << "," << from.y;
        }
        if (straying) {
            TapElsewhere();
        }
        TapThrough(Continue);
    }

    // The same two cells are swapped twice, so the second match depends on the board that the
    // first one left. A closing text then waits for a tap.
    void PlaySecondVisit(bool straying) {
        EnterAtProgress(1);
        for (int time = 0; time < 2; ++time) {
            if (straying) {
                TapElsewhere();
            }
            EXPECT_TRUE(SwipeMatches(StripeSwap.first, StripeSwap.second)) << "stripe swap " << time;
        }
        EXPECT_THAT(Run("wait 1\n idle\n texts"), HasSubstr("Tap to go on"));
        // The shade's middle, where its hole has shrunk to nothing, is on the shade too.
        Run(fmt::format("tap {}\n idle", straying ? PauseButton : ScreenMiddle));
    }

    // One swap is the whole visit, with no message to close.
    void PlayThirdVisit(bool straying) {
        EnterAtProgress(2);
        if (straying) {
            TapElsewhere();
        }
        EXPECT_TRUE(SwipeMatches(PlateSwap.first, PlateSwap.second));
    }

    /// Nothing the tutorial showed or held is left, and the board plays on to a win.
    void ExpectFreeBoardThatIsWon() {
        EXPECT_THAT(Run("state"), HasSubstr("holds: none"));
        EXPECT_THAT(Run("texts"), testing::Not(HasSubstr("Tutorial Bubble")));
        EXPECT_THAT(Run("play"), HasSubstr("won level"));
    }
};

TEST_F(GemMillTutorialTest, TheFirstThreePlaysAreGuidedThroughSwapsThatMatch) {
    PlayFirstVisit(false);
    ExpectFreeBoardThatIsWon();
    EXPECT_THAT(LoggedTutorialSteps(),
                ElementsAreArray(
                    {"tutorial_15_match3messageclosed_step_completed", "tutorial_16_firstgemsswapped_step_completed",
                     "tutorial_17_match3messageclosed_step_completed", "tutorial_18_secondgemsswapped_step_completed",
                     "tutorial_19_match3messageclosed_step_completed", "tutorial_20_lastgemsswapped_step_completed",
                     "tutorial_21_match3messageclosed_step_completed"}));
    Run("idle\n tap \"Success Dialog/Dialog/Body/Continue\"\n idle");

    PlaySecondVisit(false);
    ExpectFreeBoardThatIsWon();
    Run("idle\n tap \"Success Dialog/Dialog/Body/Continue\"\n idle");

    PlayThirdVisit(false);
    ExpectFreeBoardThatIsWon();
    // The second and third plays report no steps.
    EXPECT_EQ(LoggedTutorialSteps().size(), 7U);
}

TEST_F(GemMillTutorialTest, TouchesElsewhereAtEveryStepStrandNothing) {
    PlayFirstVisit(true);
    ExpectFreeBoardThatIsWon();
    // Stray touches neither add a step nor swallow one: four messages and three swaps still make
    // 7.
    EXPECT_EQ(LoggedTutorialSteps().size(), 7U);
    Run("idle\n tap \"Success Dialog/Dialog/Body/Continue\"\n idle");
    PlaySecondVisit(true);
    ExpectFreeBoardThatIsWon();
    Run("idle\n tap \"Success Dialog/Dialog/Body/Continue\"\n idle");
    PlayThirdVisit(true);
    ExpectFreeBoardThatIsWon();
}

TEST_F(GemMillTutorialTest, ABasicsTutorialLeftMidwayRunsAgainAndTheWonMillIsNotGuided) {
    EnterAtProgress(0);
    TapThrough(Continue);
    Run("enter Map\n idle");
    EXPECT_THAT(Run("state"), HasSubstr("holds: none"));
    EXPECT_THAT(Run("tree"), testing::Not(HasSubstr("Input Restriction Collider")));
    EnterAtProgress(0);
    TapThrough(Continue);
    Run("enter Map\n idle");
    EnterAtProgress(3);
    EXPECT_THAT(Run("texts"), testing::Not(HasSubstr("Monologue Dialog")));
    EXPECT_THAT(Run("texts"), testing::Not(HasSubstr("Tutorial Bubble")));
    // Step 15 twice and never 16: both visits closed the first message and left before its swap,
    // and the visit at progress 3 logged nothing.
    EXPECT_THAT(LoggedTutorialSteps(), ElementsAreArray({"tutorial_15_match3messageclosed_step_completed",
                                                         "tutorial_15_match3messageclosed_step_completed"}));
}

} // namespace
} // namespace Vesperlock::Tests
