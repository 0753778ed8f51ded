/*
 * Plays the levels with random touches, three seeds each, and checks the board whenever it has
 * come to rest. Each run enters the mill, settles, touches pairs of cells until the level is
 * solved or 150 inputs are spent, and leaves for the map with a swap possibly under way.
 * ExpectWholeBoard holds just for a settled board, so it follows a successful Settle.
 */
#include "General/Data/GameSessionData.h"
#include "General/Signals/GameSignals.h"
#include "Match3/Match3Test.h"
#include "Match3/Systems/Match3LoadSystem.h"

#include <map>
#include <optional>

namespace Vesperlock::Tests {
namespace {

using namespace Match3;

class Match3PlayTest : public Match3Test {
protected:
    static constexpr int MapId = 901;

    void SetUp() override {
        Match3Test::SetUp();
        Content.Write("scenes/map.yaml", "- {name: Location, ReadyLocation: {}}");
        ASSERT_NO_FATAL_FAILURE(Start());
    }

    // Counts go below zero when more is collected than asked, so each is cut off at zero: 5 and -2
    // give 5, not 3, and a surplus cannot hide an open goal.
    static int OpenGoals() {
        std::vector<Match3RequirementData*> goals;
        Match3RequirementsCollection::Instance().GetRequirements(goals);
        int open = 0;
        for (const Match3RequirementData* goal : goals) {
            open += std::max(goal->Count(), 0);
        }
        return open;
    }

    /// At rest, every cell holds one foreground object that stands on it, and some swap would make a match.
    static void ExpectWholeBoard(const std::string& where) {
        std::map<std::pair<int, int>, int> onCell;
        std::vector<Match3ObjectData*> objects;
        Objects().GetObjectsByLayer(Match3Layer::Foreground, objects);
        for (const Match3ObjectData* object : objects) {
            const Vector2Int cell = object->GridPosition();
            // The loop over the cells below would miss an object standing outside them.
            EXPECT_NE(Cells().GetCellByGridPosition(cell), nullptr) << where << ": an object off the board";
            EXPECT_FALSE(object->IsSelected() && object->IsLocked()) << where;
            ++onCell[{cell.x, cell.y}];
        }
        std::vector<Match3CellData*> cells;
        Cells().GetCells(cells);
        for (const Match3CellData* cell : cells) {
            // Looking up a cell that no object named adds a 0, so a hole fails here just as two
            // objects on one cell do.
            EXPECT_EQ((onCell[{cell->GridPosition.x, cell->GridPosition.y}]), 1)
                << where << ": cell (" << cell->GridPosition.x << ", " << cell->GridPosition.y << ")";
        }
        EXPECT_TRUE(FindMove().has_value()) << where << ": at rest without a move";
    }

    Engine::Random _random{3};
};

TEST_F(Match3PlayTest, HastyRandomPlayOverEveryLevelKeepsTheBoardWholeAndCountsTheGoalsDown) {
    // The number of presets is known only once a level has loaded, so this starts at 1 to let
    // level 0 run. With ten presets it becomes 9, and levels 0 to 8 are played.
    int levels = 1;
    for (int level = 0; level < levels; ++level) {
        for (int seed = 1; seed <= 3; ++seed) {
            const std::string where = "level " + std::to_string(level) + ", seed " + std::to_string(seed);
            // Seeds the shared generator anew for each run, while `_random` carries on, so the
            // touches differ between runs as well.
            Engine::Random::Shared().Seed(seed);
            ASSERT_NO_FATAL_FAILURE(Play(level));
            // The last preset is never played.
            levels = static_cast<int>(Find<Match3LoadSystem>("Board").Presets().size()) - 1;
            ASSERT_TRUE(Settle()) << where;
            ExpectWholeBoard(where + ", loaded");
            const int goals = OpenGoals();
            const SignalLog<LocationSolvedSignal> solved;
            for (int input = 0; input < 150 && solved.Count() == 0; ++input) {
                // Half the touches pick a move that matches, the others two neighbours at random.
                const auto move = FindMove();
                const Vector2Int cell{_random.Range(0, Match3SessionData::Current().FieldRows),
                                      _random.Range(0, Match3SessionData::Current().FieldColumns)};
                const Vector2Int step = _random.Range(0, 2) == 0 ? Vector2Int{1, 0} : Vector2Int{0, 1};
                // In the middle of a cascade there may be no move at all; the random pair is used
                // then.
                const bool isGood = move && _random.Range(0, 2) == 0;
                Touch(isGood ? move->first : cell);
                Touch(isGood ? move->second : cell + step);
                // Now and then the next touch comes in the middle of the cascade.
                if (input % 3 == 0) {
                    // The board may still be moving, so the whole-board check is skipped for this
                    // input.
                    Step(_random.Range(0, 8));
                    continue;
                }
                ASSERT_TRUE(Settle()) << where << ", input " << input;
                ExpectWholeBoard(where + ", input " + std::to_string(input));
            }
            EXPECT_LT(OpenGoals(), goals) << where;
            EXPECT_GT(GameSessionData::Current().LocationMoves, 0);
            // Leaving in the middle of whatever runs.
            Touch({1, 1});
            Touch({1, 2});
            Step(3);
            // Going through the map makes the next Play enter the mill afresh.
            ASSERT_NO_FATAL_FAILURE(Enter(MapId));
        }
    }
}

} // namespace
} // namespace Vesperlock::Tests
