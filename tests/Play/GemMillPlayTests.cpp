/*
 * Plays the gem board with drags and taps, or breaks chosen gems by signal, and checks objects,
 * goals, timers and signals afterwards. Boards are compared by object id, so a cell counts as
 * changed when another gem has fallen into it. The level must be settled before the mill is
 * entered: some tests set the location's progress, others overwrite the first level's file before
 * the first script runs. Signal logs are made before the action they count, and idle or a timed
 * wait decides whether a test looks at a resting board or at one in motion.
 */
#include "Engine/Input/EventSystem.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Data/GameSessionData.h"
#include "General/RulesTest.h"
#include "General/Signals/Locations/LocationSignals.h"
#include "General/Signals/SignalsManager.h"
#include "Match3/Data/Collections/Match3CellsCollection.h"
#include "Match3/Data/Collections/Match3ObjectsCollection.h"
#include "Match3/Data/Collections/Match3RequirementsCollection.h"
#include "Match3/Data/Match3SessionData.h"
#include "Match3/Data/Modifications/Match3Modifications.h"
#include "Match3/Signals/Match3Signals.h"
#include "Play/PlayTest.h"
#include "Playtest/Players/GemMillSight.h"
#include "Playtest/Targets.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>
#include <ranges>
#include <utility>

namespace Vesperlock::Tests {
namespace {

using Match3::Match3BreakObjectSignal;
using Match3::Match3ChainModification;
using Match3::Match3Layer;
using Match3::Match3Modification;
using Match3::Match3ObjectData;
using Match3::Match3ObjectsCollection;
using Match3::Match3RequirementData;
using Match3::Match3RequirementsCollection;
using Match3::Match3SessionData;

constexpr int GemMillId = 906;

// The row comes first in the name although x comes first in the vector: {3, 2} gives
// "Cell/Row:02/Column:03".
std::string CellName(Vector2Int cell) {
    return fmt::format("Cell/Row:{:02}/Column:{:02}", cell.y, cell.x);
}

class GemMillPlayTest : public PlayTest {
protected:
    // Gives the colour a cell would have after first and second change places, without touching
    // the board. With {1, 3} and {2, 3}, asking for {1, 3} reads {2, 3}. Passing one cell as both
    // shows the board as it is. The result is null for a cell with no object and for an object
    // with no colour.
    static const Match3Modification* ColorAt(Vector2Int cell, Vector2Int first, Vector2Int second) {
        // Seen as if the two had already changed places.
        const Vector2Int looked = cell == first ? second : cell == second ? first : cell;
        const auto* object =
            Match3ObjectsCollection::Instance().GetObjectByGridPositionAndLayer(looked, Match3Layer::Foreground);
        return object != nullptr ? object->GemColor() : nullptr;
    }

    // Tells whether the swap puts either of the two moved gems in a row or column of three or more
    // of its colour. Colours are compared by address, so gems match only when they share one
    // modification object.
    static bool MakesLine(Vector2Int first, Vector2Int second) {
        for (const Vector2Int moved : {first, second}) {
            const Match3Modification* color = ColorAt(moved, first, second);
            // Without this check a null colour would match the nulls beyond the edge of the board,
            // and the loops below would not end.
            if (color == nullptr) {
                continue;
            }
            for (const Vector2Int step : {Vector2Int{1, 0}, Vector2Int{0, 1}}) {
                // Counts the moved gem itself, then its neighbours on both sides. A red moved
                // between two reds and one red makes 1 + 2 + 1 = 4.
                int run = 1;
                for (Vector2Int at = moved + step; ColorAt(at, first, second) == color; at = at + step) {
                    ++run;
                }
                for (Vector2Int at = moved - step; ColorAt(at, first, second) == color; at = at - step) {
                    ++run;
                }
                if (run >= 3) {
                    return true;
                }
            }
        }
        return false;
    }

    /// A swap of two neighbours that lines up three, as a player would spot it.
    static std::optional<std::pair<Vector2Int, Vector2Int>> FindSwap() {
        const Match3SessionData& session = Match3SessionData::Current();
        // FieldColumns bounds y and FieldRows bounds x, here and in every other scan of the board.
        for (int y = 0; y < session.FieldColumns; ++y) {
            for (int x = 0; x < session.FieldRows; ++x) {
                // Two directions are enough, since each pair of neighbours is met from its cell
                // with the lower x or y.
                for (const Vector2Int step : {Vector2Int{1, 0}, Vector2Int{0, 1}}) {
                    const Vector2Int from{x, y};
                    // Both cells need a coloured gem. This also drops pairs that reach over the
                    // edge, where the lookup finds nothing.
                    if (ColorAt(from, from, from) != nullptr && ColorAt(from + step, from, from) != nullptr &&
                        MakesLine(from, from + step)) {
                        return std::pair{from, from + step};
                    }
                }
            }
        }
        return std::nullopt;
    }
};

TEST_F(GemMillPlayTest, TheFirstBoardIsWonBySwipesAndEveryFallEndsInAReportedBounce) {
    Run(fmt::format("idle\n enter {}\n idle", GemMillId));
    const SignalLog<LocationSuccessSignal> successes;
    // Said as the bounce starts: the view holds the gem for it, and the gem waits for the search only after it.
    const Engine::Object listener;
    int landings = 0;
    int heldAndWaiting = 0;
    // Runs for every landing of any object while the swipes below are played, so cascades and
    // refills are counted as well.
    Match3ObjectData::OnAnyObjectDropComplete().Add(&listener, [&](Match3ObjectData* record) {
        ++landings;
        // The whole condition chooses between 1 and 0 before the addition, so the two counters
        // stay equal only if every landing met all three parts.
        heldAndWaiting += record->IsLocked() && !record->IsDirty() && !record->IsSwapped ? 1 : 0;
    });
    // Sixty swipes are the limit. If they run out without a win, the check of the success count
    // below fails.
    for (int move = 0; move < 60 && successes.Count() == 0; ++move) {
        const auto swap = FindSwap();
        ASSERT_TRUE(swap.has_value()) << "the board came to rest without a move, after " << move << " swipes";
        // The idle lets the cascades finish, because FindSwap judges the board by what lies in
        // each cell at that moment.
        Run(fmt::format("drag {} {}\n idle", CellName(swap->first), CellName(swap->second)));
    }
    EXPECT_EQ(successes.Count(), 1);
    // Without a landing the next check would compare zero with zero and prove nothing.
    EXPECT_GT(landings, 0);
    EXPECT_EQ(heldAndWaiting, landings);
}

TEST_F(GemMillPlayTest, TheFirecrackerAndTheSpareMinuteArePlayedFromTheirButtons) {
    Run(fmt::format("idle\n enter {}\n idle", GemMillId));
    // Lists the ids row by row, with zero for an empty cell, so equal indexes in two lists mean
    // the same cell.
    const auto boardIds = [] {
        const Match3SessionData& session = Match3SessionData::Current();
        std::vector<int> ids;
        for (int y = 0; y < session.FieldColumns; ++y) {
            for (int x = 0; x < session.FieldRows; ++x) {
                const auto* object = Match3ObjectsCollection::Instance().GetObjectByGridPositionAndLayer(
                    {x, y}, Match3Layer::Foreground);
                ids.push_back(object != nullptr ? object->Id() : 0);
            }
        }
        return ids;
    };
    // Has to be read before the booster is tapped, as the board changes from then on.
    const std::vector<int> before = boardIds();
    const SignalLog<Match3::Match3ChargeObjectSignal> charges;
    EXPECT_THAT(Run("tap UI.Buttons.Booster#1101\n idle\n state"), testing::HasSubstr("item Bomb (111): 2\n"));
    EXPECT_EQ(charges.Count(), 3);
    // Each charged gem goes off as a bomb and takes its neighbours with it.
    const std::vector<int> after = boardIds();
    // Nine is a lower bound, the size of one full blast of three by three. Gems that merely fell
    // to another cell count too.
    EXPECT_GE(std::ranges::count_if(std::views::iota(size_t{0}, before.size()),
                                    [&](size_t i) { return before[i] != after[i]; }),
              9);

    // A reference, so the second call of Timer() below reads the running location and not a copy
    // from before the tap.
    const LocationData& mill = LocationsCollection::Instance().GetLocationById(GemMillId);
    const float left = mill.Timer();
    EXPECT_THAT(Run("tap UI.Buttons.Booster#1104\n wait 1\n state"), testing::HasSubstr("item Clock (114): 1\n"));
    // The clock keeps running during the tap and the second of waiting, so the gain is a little
    // under 60 seconds; 55 leaves room for that.
    EXPECT_GT(mill.Timer(), left + 55);
}

/// The mill's screen on the narrowest, the common and the tallest screens.
class GemMillScreenTest : public PlayTest, public testing::WithParamInterface<Vector2Int> {
protected:
    // Set in the constructor because the test framework calls SetUp only afterwards, and the size
    // must be known before the game starts.
    GemMillScreenTest() { Settings.Size = GetParam(); }
};

TEST_P(GemMillScreenTest, TheBoosterButtonsCoverNoCell) {
    Run(fmt::format("idle\n enter {}\n idle", GemMillId));
    const Match3SessionData& session = Match3SessionData::Current();
    const Vector2 first = Playtest::Targets::Place(CellName({0, 0}));
    // Half the distance between neighbouring cells, less 2 pixels, so that the probes stay inside
    // their own cell. Centres 100 pixels apart would give 48. The same value serves both axes,
    // which takes the cells to be square.
    const float half = glm::distance(Playtest::Targets::Place(CellName({1, 0})), first) / 2 - 2;
    for (int y = 0; y < session.FieldColumns; ++y) {
        for (int x = 0; x < session.FieldRows; ++x) {
            const Vector2 middle = Playtest::Targets::Place(CellName({x, y}));
            for (const Vector2 corner : {Vector2(-1, -1), Vector2(-1, 1), Vector2(1, -1), Vector2(1, 1)}) {
                // The four corners are probed and not the middle, since a button that overlaps a
                // cell reaches a corner first.
                const Engine::SceneObject* over = Engine::EventSystem::Current().ObjectAt(middle + corner * half);
                // The message is built only when the check fails, and then there is an object
                // whose name can be read.
                EXPECT_EQ(over, nullptr) << CellName({x, y}) << " lies under " << over->Name();
            }
        }
    }
    // The other half of the rule: a button that was hidden or off screen would cover no cell
    // either, so each must also offer a point to touch.
    for (const char* button : {"UI.Buttons.Booster#1101", "UI.Buttons.Booster#1104"}) {
        EXPECT_NO_THROW(Playtest::Targets::TouchPoint(button)) << button;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, GemMillScreenTest,
                         testing::Values(Vector2Int{1080, 1920}, Vector2Int{1080, 1440}, Vector2Int{1080, 2520}));

/// Levels that bring in specials, chains over plates, rocks round chains, and everything on a shaped board.
class GemMillLevelsTest : public PlayTest, public testing::WithParamInterface<int> {};

TEST_P(GemMillLevelsTest, ThePlayCommandWinsTheLevelBySwipesInTime) {
    const int level = GetParam();
    Run("idle");
    // The progress chooses the level, so it is set once the collections are loaded and before the
    // mill is entered.
    LocationsCollection::Instance().GetLocationById(GemMillId).SetProgress(level);
    const SignalLog<LocationSuccessSignal> successes;
    EXPECT_THAT(Run(fmt::format("enter {}\n play", GemMillId)),
                testing::HasSubstr(fmt::format("won level {} of GemMill", level)));
    EXPECT_EQ(successes.Count(), 1);
    // Shows that the win came from moves on the board.
    EXPECT_GT(GameSessionData::Current().LocationMoves, 0);
}

INSTANTIATE_TEST_SUITE_P(Shipped, GemMillLevelsTest, testing::Values(3, 8, 12, 19));

/// Swipes in the middle of cascades and blasts, good ones and random ones, with the mill's own views and effects.
class GemMillHastyTest : public GemMillLevelsTest {
protected:
    /// Until nothing has moved for a few frames: what falls, lands and flies holds no lock of the game's.
    void Settle() {
        // Counts checks in a row that found the board still. Any movement sets it back to zero, so
        // a short pause between a fall and the next match does not pass for rest: still, still,
        // moving gives 1, 2, 0.
        int quiet = 0;
        Game().WaitUntil(
            [&quiet] {
                // A win's finale ends in a dialog, which stops the board as it is.
                const bool isStill = (!Match3ObjectsCollection::Instance().HasUnstableObjects() &&
                                      !GameSessionData::Current().Locked()) ||
                                     GameSessionData::Current().Paused();
                quiet = isStill ? quiet + 1 : 0;
                return quiet >= 4;
            },
            "the gem board to come to rest");
    }

    /// At rest every cell holds one object on top.
    static void ExpectWholeBoard(int input) {
        // Counts the foreground objects by position. A cell without an object reads as zero and a
        // doubly filled one as two, so both fail. A gem on its way to its goal is counted under
        // its own position off the board and disturbs no cell.
        std::map<std::pair<int, int>, int> onCell;
        std::vector<Match3ObjectData*> objects;
        Match3ObjectsCollection::Instance().GetObjectsByLayer(Match3Layer::Foreground, objects);
        for (const Match3ObjectData* object : objects) {
            ++onCell[{object->GridPosition().x, object->GridPosition().y}];
        }
        std::vector<Match3::Match3CellData*> cells;
        Match3::Match3CellsCollection::Instance().GetCells(cells);
        for (const Match3::Match3CellData* cell : cells) {
            // The extra parentheses keep the macro from splitting its arguments at the comma
            // inside the braces.
            EXPECT_EQ((onCell[{cell->GridPosition.x, cell->GridPosition.y}]), 1)
                << "after input " << input << ", cell (" << cell->GridPosition.x << ", " << cell->GridPosition.y << ")";
        }
    }
};

TEST_P(GemMillHastyTest, HastySwipesKeepTheBoardWholeAndRaiseNoError) {
    Run("idle");
    LocationsCollection::Instance().GetLocationById(GemMillId).SetProgress(GetParam());
    // A fixed wait instead of idle, so the first swipes may come before the board has settled.
    Run(fmt::format("enter {}\n wait 0.5", GemMillId));
    // Seeded with the level, so each level draws the same sequence of choices on every run.
    Engine::Random random(GetParam());
    const Match3SessionData& session = Match3SessionData::Current();
    // The swipes stop with 5 seconds left on the timer or when no goal has anything left to
    // collect, so neither a timeout nor the finale is mistaken for a broken board.
    const auto isPlaying = [] {
        // Once the goals are met the finale takes over, and the dialog that follows stops the board.
        std::vector<Match3RequirementData*> goals;
        Match3RequirementsCollection::Instance().GetRequirements(goals);
        return LocationsCollection::Instance().RequireActiveLocation().Timer() > 5 &&
               std::ranges::any_of(goals, [](const Match3RequirementData* goal) { return goal->Count() > 0; });
    };
    for (int input = 0; input < 60 && isPlaying(); ++input) {
        Vector2Int from{random.Range(0, session.FieldRows), random.Range(0, session.FieldColumns)};
        Vector2Int to = from + (random.Range(0, 2) == 0 ? Vector2Int{1, 0} : Vector2Int{0, 1});
        // Sometimes replaces the random swipe with one that the player's own search picked. The
        // second draw is made only if there is such a move.
        if (const auto move = Playtest::GemMillSight::ChooseMove(random); move && random.Range(0, 2) == 0) {
            from = move->From;
            to = move->To;
        }
        // A random cell or its neighbour may lie past the edge or in a gap of a shaped board. The
        // swipe is then skipped, but the wait below still runs.
        if (Match3::Match3CellsCollection::Instance().GetCellByGridPosition(from) != nullptr &&
            Match3::Match3CellsCollection::Instance().GetCellByGridPosition(to) != nullptr) {
            Run(fmt::format("drag {} {}", CellName(from), CellName(to)));
        }
        // Up to 0.4 seconds and no idle, so the next swipe can fall into a cascade that is still
        // running.
        Game().Wait(random.Range(0.0F, 0.4F));
        // Looks at the board after inputs 5, 11, 17 and so on, and leaves it in motion in between.
        if (input % 6 == 5) {
            Settle();
            // The goals may have been met while the board settled. The finale's dialog can then
            // stop it with cells still empty, so it is not checked.
            if (!isPlaying()) {
                break;
            }
            ExpectWholeBoard(input);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, GemMillHastyTest, testing::Values(7, 11, 14, 19));

/// The first board, with one special or chained gem in its middle, a goal, and nothing that matches.
constexpr std::string_view SpecialBoard = R"(
Level00: !Match3LevelPreset
  field:
    legend: match3/legend#Pieces
    symbols:
      "S": {objects: [levels/match3/level-00#Special]}
    rows:
      - v.  v.  v.  v.  v.
      - r   g   b   y   p
      - g   b   y   p   r
      - b   y   S   r   g
      - y   p   r   g   b
      - p   r   g   b   y
  requirements:
    - {modification: match3/modifications#%g, count: 10}
  drop:
    - {gem: match3/objects#Red}
    - {gem: match3/objects#Green}
    - {gem: match3/objects#Blue}
    - {gem: match3/objects#Yellow}
    - {gem: match3/objects#Purple}
Special: !Match3Object {modifications: [match3/modifications#Red, match3/modifications#%s]}
)";

// Starts each test from a known board of five by five gems below the top row. With x to the right
// and y down from zero, the special gem is at {2, 3}, and no three gems match until something is
// broken.
class GemMillSpecialsTest : public GemMillPlayTest {
protected:
    // Fills in the special's modification and the goal, then enters the mill. White is not among
    // the gems that drop, so with the default goal a test can break gems without bringing on the
    // finale.
    void Enter(std::string_view special, std::string_view goal = "White") {
        std::string level(SpecialBoard);
        // If the placeholder is gone from the text, find returns npos and replace throws, so a
        // changed template fails at once.
        level.replace(level.find("%s"), 2, special);
        level.replace(level.find("%g"), 2, goal);
        Content.Write("levels/match3/level-00.yaml", level);
        Run(fmt::format("idle\n enter {}\n idle", GemMillId));
    }

    // The pointer is good only while the collection holds the object. Tests that keep one across a
    // break ask HasObject before they read from it.
    static Match3ObjectData* At(Vector2Int cell) {
        return Match3ObjectsCollection::Instance().GetObjectByGridPositionAndLayer(cell, Match3Layer::Foreground);
    }

    // Needs an entered level, because front() of an empty list is undefined.
    static Match3RequirementData& Goal() {
        std::vector<Match3RequirementData*> goals;
        Match3RequirementsCollection::Instance().GetRequirements(goals);
        return *goals.front();
    }

    static void Break(Match3ObjectData* object) {
        SignalsManager::Instance().Send(Match3BreakObjectSignal{.ObjectData = object});
    }

    /// The ids of the objects on the cells, zero for an empty one.
    static std::vector<int> IdsAt(const std::vector<Vector2Int>& cells) {
        std::vector<int> ids;
        for (const Vector2Int cell : cells) {
            const Match3ObjectData* object = At(cell);
            ids.push_back(object != nullptr ? object->Id() : 0);
        }
        return ids;
    }
};

TEST_F(GemMillSpecialsTest, ABombBreaksTheCellsAroundIt) {
    Enter("Bomb");
    const std::vector<Vector2Int> around{{1, 2}, {2, 2}, {3, 2}, {1, 3}, {3, 3}, {1, 4}, {2, 4}, {3, 4}};
    // Columns 0 and 4 lose nothing to the blast, so nothing in them falls and their ids must stay.
    const std::vector<Vector2Int> beyond{{0, 3}, {4, 3}, {0, 5}, {4, 5}};
    const std::vector<int> aroundBefore = IdsAt(around);
    const std::vector<int> beyondBefore = IdsAt(beyond);
    SignalsManager::Instance().Send(Match3BreakObjectSignal{.ObjectData = At({2, 3})});
    Run("idle");
    const std::vector<int> aroundAfter = IdsAt(around);
    for (size_t i = 0; i < around.size(); ++i) {
        EXPECT_NE(aroundAfter[i], aroundBefore[i]) << "at " << around[i].x << ", " << around[i].y;
    }
    EXPECT_EQ(IdsAt(beyond), beyondBefore);
}

// The special gem is red in the template, so its own colour is red. The five other reds, one in
// each column, must go, and each of their cells must hold a different gem afterwards.
TEST_F(GemMillSpecialsTest, AMulticolorWhosePartnerIsGoneTakesItsOwnColour) {
    Enter("Multicolor");
    Match3ObjectData* multicolor = At({2, 3});
    const std::vector<Vector2Int> reds{{0, 1}, {4, 2}, {3, 3}, {2, 4}, {1, 5}};
    // Below every broken red, so nothing falls into them.
    const std::vector<Vector2Int> others{{0, 2}, {0, 4}, {3, 4}, {4, 5}};
    const std::vector<int> redsBefore = IdsAt(reds);
    const std::vector<int> othersBefore = IdsAt(others);
    // As if the gem it was swapped with had been broken meanwhile.
    multicolor->IsSwapped = true;
    // No object has the id -1, so the search for the partner comes back empty.
    multicolor->SwapTargetObjectId = -1;
    SignalsManager::Instance().Send(Match3BreakObjectSignal{.ObjectData = multicolor});
    Run("idle");
    const std::vector<int> redsAfter = IdsAt(reds);
    for (size_t i = 0; i < reds.size(); ++i) {
        EXPECT_NE(redsAfter[i], redsBefore[i]) << "at " << reds[i].x << ", " << reds[i].y;
    }
    EXPECT_EQ(IdsAt(others), othersBefore);
}

TEST_F(GemMillSpecialsTest, AGemFliesToItsGoalWhileItsCellRefillsAndIsCountedOnArrivalAndOthersPop) {
    Enter("Bomb", "Red");
    Match3ObjectData* red = At({0, 1});
    Match3ObjectData* green = At({1, 1});
    Break(red);
    Break(green);
    Run("wait 0.5");
    EXPECT_FALSE(Match3ObjectsCollection::Instance().HasObject(green));
    // An assertion that ends the test, because the next line reads from the object.
    ASSERT_TRUE(Match3ObjectsCollection::Instance().HasObject(red));
    EXPECT_EQ(red->GridPosition(), (Vector2Int{-1, 0}));
    EXPECT_NE(At({0, 1}), nullptr);
    EXPECT_EQ(Goal().Count(), 10);
    Run("wait 0.55");
    EXPECT_FALSE(Match3ObjectsCollection::Instance().HasObject(red));
    EXPECT_EQ(Goal().Count(), 9);
}

TEST_F(GemMillSpecialsTest, AStripeBreaksItsRowOnceItHasRunOutAndHoldsTheGameMeanwhile) {
    Enter("Horizontal");
    // The row without the special gem at {2, 3}, which is broken itself.
    const std::vector<Vector2Int> row{{0, 3}, {1, 3}, {3, 3}, {4, 3}};
    std::vector<Match3ObjectData*> others(row.size());
    std::ranges::transform(row, others.begin(), At);
    Break(At({2, 3}));
    // At 0.25 seconds the stripe is still running: the game is locked, but the gems of the row are
    // free. By 0.35 seconds it has reached them and they are locked for breaking.
    Run("wait 0.25");
    EXPECT_TRUE(GameSessionData::Current().Locked());
    EXPECT_TRUE(std::ranges::none_of(others, &Match3ObjectData::IsLocked));
    Run("wait 0.1");
    EXPECT_TRUE(std::ranges::all_of(others, &Match3ObjectData::IsLocked));
    Run("idle");
    EXPECT_FALSE(GameSessionData::Current().Locked());
    // By now the objects are destroyed, so their pointers are only handed to the collection for
    // comparison and not read.
    EXPECT_TRUE(std::ranges::none_of(
        others, [](Match3ObjectData* other) { return Match3ObjectsCollection::Instance().HasObject(other); }));
}

// The break takes the chain and spares the gem. The chain is still on at 0.5 seconds and off at
// 0.8, and the same object stays in its cell. The goal counts chains here, so it drops from 10 to
// 9.
TEST_F(GemMillSpecialsTest, AChainFallsOffItsGemWhichStaysAndIsCountedAsAChain) {
    Enter("Chain", "Chain");
    Match3ObjectData* chained = At({2, 3});
    Break(chained);
    Run("wait 0.5");
    EXPECT_TRUE(chained->HasModification<Match3ChainModification>());
    Run("wait 0.3");
    ASSERT_TRUE(Match3ObjectsCollection::Instance().HasObject(chained));
    EXPECT_FALSE(chained->HasModification<Match3ChainModification>());
    EXPECT_EQ(At({2, 3}), chained);
    EXPECT_EQ(Goal().Count(), 9);
}

TEST_F(GemMillSpecialsTest, TwoMulticolorsSwipedTogetherMakeAMegaThatTakesEveryGem) {
    // Enter places only one special gem, so this test edits the template itself.
    std::string level(SpecialBoard);
    level.replace(level.find("%s"), 2, "Multicolor");
    level.replace(level.find("%g"), 2, "White");
    // Turns the yellow gem at {1, 3} into the second multicolor, just left of the first, so one
    // swipe joins them.
    level.replace(level.find("b   y   S"), 9, "b   M   S");
    // Replaces nothing and so inserts the new symbol before the old one; the line break and six
    // spaces keep the old one at its indent.
    level.replace(level.find("\"S\":"), 0, "\"M\": {objects: [levels/match3/level-00#Prism]}\n      ");
    level += "Prism: !Match3Object {modifications: [match3/modifications#Blue, match3/modifications#Multicolor]}\n";
    Content.Write("levels/match3/level-00.yaml", level);
    Run(fmt::format("idle\n enter {}\n idle", GemMillId));
    std::vector<Vector2Int> board;
    // Starts at row 1 because the top row of the template holds no gems, which leaves 25 cells to
    // compare.
    for (int y = 1; y < 6; ++y) {
        for (int x = 0; x < 5; ++x) {
            board.push_back({x, y});
        }
    }
    const std::vector<int> before = IdsAt(board);
    Run(fmt::format("drag {} {}\n idle", CellName({1, 3}), CellName({2, 3})));
    const std::vector<int> after = IdsAt(board);
    for (size_t i = 0; i < board.size(); ++i) {
        EXPECT_NE(after[i], before[i]) << "at " << board[i].x << ", " << board[i].y;
    }
}

// Follows the order of the end of a level: the last goal is met, the finale runs, and only then is
// the win reported. All three logs exist before the break, so no signal is missed.
TEST_F(GemMillSpecialsTest, TheFinaleSetsOffSpecialsHandedOutOverTheBoardAndThenWins) {
    Enter("Bomb", "Red");
    const SignalLog<LocationSolvedSignal> solved;
    const SignalLog<LocationSuccessSignal> successes;
    const SignalLog<Match3::Match3ExplodeSignal> blasts;
    // One red to collect, so that the board is still full when the finale comes.
    Goal().SetCount(1);
    // The gem at {0, 1} is red and meets the goal when it arrives there, not when it breaks, hence
    // the wait.
    Break(At({0, 1}));
    Game().WaitUntil([&solved] { return solved.Count() > 0; }, "the goal to be met");
    // Between the two signals the level is solved but not yet won; the finale fills that gap.
    EXPECT_EQ(successes.Count(), 0);
    Game().WaitUntil([&successes] { return successes.Count() > 0; }, "the finale to end");
    // Twenty-five objects on the board make six picks, each a stripe or a bomb.
    EXPECT_GE(blasts.Count(), 1);
    // The success must be sent once, however many blasts the finale sets off.
    EXPECT_EQ(successes.Count(), 1);
}

TEST_F(GemMillSpecialsTest, ABreakForAGemDestroyedMeanwhileIsIgnored) {
    Enter("Bomb");
    Match3ObjectData* gem = At({0, 1});
    SignalsManager::Instance().Send(Match3BreakObjectSignal{.ObjectData = gem});
    // Popped, and destroyed, while its sparks still fly.
    Run("wait 0.3");
    ASSERT_FALSE(Match3ObjectsCollection::Instance().HasObject(gem));
    // Sends the pointer of an object that the collection no longer holds. The closing idle is the
    // check: it fails if an error was logged or the game does not come to rest.
    SignalsManager::Instance().Send(Match3BreakObjectSignal{.ObjectData = gem});
    Run("idle");
}

} // namespace
} // namespace Vesperlock::Tests
