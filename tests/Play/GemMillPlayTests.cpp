#include "General/RulesTest.h"
#include "General/Signals/Locations/LocationSignals.h"
#include "Match3/Data/Collections/Match3ObjectsCollection.h"
#include "Match3/Data/Match3SessionData.h"
#include "Play/PlayTest.h"

#include <fmt/format.h>

#include <optional>
#include <utility>

namespace Vesperlock::Tests {
namespace {

using Match3::Match3Layer;
using Match3::Match3Modification;
using Match3::Match3ObjectsCollection;
using Match3::Match3SessionData;

constexpr int GemMillId = 906;

class GemMillPlayTest : public PlayTest {
protected:
    static const Match3Modification* ColorAt(Vector2Int cell, Vector2Int first, Vector2Int second) {
        // Seen as if the two had already changed places.
        const Vector2Int looked = cell == first ? second : cell == second ? first : cell;
        const auto* object =
            Match3ObjectsCollection::Instance().GetObjectByGridPositionAndLayer(looked, Match3Layer::Foreground);
        return object != nullptr ? object->GemColor() : nullptr;
    }

    static bool MakesLine(Vector2Int first, Vector2Int second) {
        for (const Vector2Int moved : {first, second}) {
            const Match3Modification* color = ColorAt(moved, first, second);
            if (color == nullptr) {
                continue;
            }
            for (const Vector2Int step : {Vector2Int{1, 0}, Vector2Int{0, 1}}) {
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
        for (int y = 0; y < session.FieldColumns; ++y) {
            for (int x = 0; x < session.FieldRows; ++x) {
                for (const Vector2Int step : {Vector2Int{1, 0}, Vector2Int{0, 1}}) {
                    const Vector2Int from{x, y};
                    if (ColorAt(from, from, from) != nullptr && ColorAt(from + step, from, from) != nullptr &&
                        MakesLine(from, from + step)) {
                        return std::pair{from, from + step};
                    }
                }
            }
        }
        return std::nullopt;
    }

    static std::string CellName(Vector2Int cell) { return fmt::format("Cell/Row:{:02}/Column:{:02}", cell.y, cell.x); }
};

TEST_F(GemMillPlayTest, TheFirstBoardIsWonBySwipes) {
    Run(fmt::format("idle\n enter {}\n idle", GemMillId));
    const SignalLog<LocationSuccessSignal> successes;
    for (int move = 0; move < 60 && successes.Count() == 0; ++move) {
        const auto swap = FindSwap();
        ASSERT_TRUE(swap.has_value()) << "the board came to rest without a move, after " << move << " swipes";
        Run(fmt::format("drag {} {}\n idle", CellName(swap->first), CellName(swap->second)));
    }
    EXPECT_EQ(successes.Count(), 1);
}

} // namespace
} // namespace Vesperlock::Tests
