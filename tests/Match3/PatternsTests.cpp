#include "Match3/Match3Test.h"
#include "Match3/Systems/Match3SearchGemsCombinationSystem.h"

#include <map>
#include <set>

namespace Vesperlock::Tests {
namespace {

using namespace Match3;

/// The colours of a board as a plain grid, and the answers found by looking at every cell in turn.
class PlainBoard {
public:
    PlainBoard() {
        for (int x = 0; x < Match3SessionData::Current().FieldRows; ++x) {
            for (int y = 0; y < Match3SessionData::Current().FieldColumns; ++y) {
                if (const Match3ObjectData* object =
                        Match3ObjectsCollection::Instance().GetObjectWithGemModification({x, y}, false)) {
                    _colors[{x, y}] = object->GemColor();
                }
            }
        }
    }

    const Match3Modification* Color(Vector2Int cell) const {
        const auto found = _colors.find(Key(cell));
        return found != _colors.end() ? found->second : nullptr;
    }

    /// Same-coloured cells next to each other from `cell` on, the cell itself not counted.
    int Arm(Vector2Int cell, Vector2Int step) const {
        int length = 0;
        while (Color(cell + step * (length + 1)) == Color(cell) && Color(cell) != nullptr) {
            ++length;
        }
        return length;
    }

    /// The special a match through the cell makes: five in a line, then an L or T, then four; "none" for a plain
    /// match, "no match" for none at all.
    std::string Classify(Vector2Int cell) const {
        const int across = 1 + Arm(cell, {-1, 0}) + Arm(cell, {1, 0});
        const int down = 1 + Arm(cell, {0, -1}) + Arm(cell, {0, 1});
        if (across >= 5 || down >= 5) {
            return "Multicolor";
        }
        if (IsInShape(cell)) {
            return "Bomb";
        }
        if (down >= 4) {
            return "Horizontal";
        }
        if (across >= 4) {
            return "Vertical";
        }
        return across >= 3 || down >= 3 ? "none" : "no match";
    }

    /// The cells into which one gem can move from beside and complete a line of three there.
    std::set<std::pair<int, int>> Targets() const {
        std::set<std::pair<int, int>> targets;
        for (const auto& [key, color] : _colors) {
            const Vector2Int target{key.first, key.second};
            for (const Vector2Int step : {Vector2Int{1, 0}, Vector2Int{-1, 0}, Vector2Int{0, 1}, Vector2Int{0, -1}}) {
                const Match3Modification* mover = Color(target + step);
                if (mover == nullptr || mover == color) {
                    continue;
                }
                PlainBoard moved = *this;
                moved._colors[Key(target + step)] = color;
                moved._colors[Key(target)] = mover;
                if (moved.Classify(target) != "no match") {
                    targets.insert(key);
                }
            }
        }
        return targets;
    }

private:
    static std::pair<int, int> Key(Vector2Int cell) { return {cell.x, cell.y}; }

    /// Lies in an L (two arms of two from a corner) or a T (a bar of three and a stem of two from its middle).
    bool IsInShape(Vector2Int cell) const {
        const std::array<Vector2Int, 4> steps{Vector2Int{-1, 0}, Vector2Int{1, 0}, Vector2Int{0, -1}, Vector2Int{0, 1}};
        for (const auto& [key, color] : _colors) {
            const Vector2Int corner{key.first, key.second};
            std::vector<std::vector<Vector2Int>> shapes;
            for (const Vector2Int across : {steps[0], steps[1]}) {
                for (const Vector2Int down : {steps[2], steps[3]}) {
                    shapes.push_back({corner, corner + across, corner + across * 2, corner + down, corner + down * 2});
                }
            }
            for (const auto& [bar, stems] : {std::pair{Vector2Int{1, 0}, std::array{steps[2], steps[3]}},
                                             std::pair{Vector2Int{0, 1}, std::array{steps[0], steps[1]}}}) {
                for (const Vector2Int stem : stems) {
                    shapes.push_back({corner - bar, corner, corner + bar, corner + stem, corner + stem * 2});
                }
            }
            for (const auto& shape : shapes) {
                const bool isWhole = std::ranges::all_of(shape, [&](Vector2Int part) { return Color(part) == color; });
                if (isWhole && std::ranges::find(shape, cell) != shape.end()) {
                    return true;
                }
            }
        }
        return false;
    }

    std::map<std::pair<int, int>, const Match3Modification*> _colors;
};

class PatternsTest : public Match3Test {
protected:
    void SetUp() override {
        Match3Test::SetUp();
        ASSERT_NO_FATAL_FAILURE(Start());
        ASSERT_NO_FATAL_FAILURE(Play(0, false));
    }

    /// Paints the board at random, with few colours so that long lines and shapes turn up.
    void PaintAtRandom(int colorCount) {
        const auto colors = DropColors();
        std::vector<Match3ObjectData*> objects;
        Objects().GetObjectsByLayer(Match3Layer::Foreground, objects);
        for (Match3ObjectData* object : objects) {
            Paint(*object, colors[_random.Range(0, colorCount)]);
        }
        Objects().UpdateGemsCache();
    }

    /// Paints the board at random with no line of three on it, as a board at rest is.
    void PaintWithoutLines(int colorCount) {
        const auto colors = DropColors();
        const auto colorAt = [](Vector2Int cell) { return At(cell) != nullptr ? At(cell)->GemColor() : nullptr; };
        for (int x = 0; x < Match3SessionData::Current().FieldRows; ++x) {
            for (int y = 0; y < Match3SessionData::Current().FieldColumns; ++y) {
                const Match3Modification* color = nullptr;
                do {
                    color = colors[_random.Range(0, colorCount)];
                } while ((colorAt({x - 1, y}) == color && colorAt({x - 2, y}) == color) ||
                         (colorAt({x, y - 1}) == color && colorAt({x, y - 2}) == color));
                Paint(*At({x, y}), color);
            }
        }
        Objects().UpdateGemsCache();
    }

    Match3SearchGemsCombinationSystem& Search() { return Find<Match3SearchGemsCombinationSystem>("Play"); }

    Engine::Random _random{7};
};

TEST_F(PatternsTest, TheSearchPatternsMakeWhatAPlainLookAtTheLinesFinds) {
    std::map<std::string, int> seen;
    for (int board = 0; board < 300; ++board) {
        PaintAtRandom(board % 2 == 0 ? 2 : 3);
        const PlainBoard plain;
        std::vector<Match3ObjectData*> objects;
        Objects().GetObjectsByLayer(Match3Layer::Foreground, objects);
        for (Match3ObjectData* anchor : objects) {
            std::string made = "no match";
            const auto& patterns = Search().SearchCombinations();
            // As a pass tries them: the last first.
            for (auto pattern = patterns.rbegin(); pattern != patterns.rend(); ++pattern) {
                if (Search().CheckCombination(*pattern, anchor, false)) {
                    made = pattern->Modification != nullptr ? pattern->Modification->AssetName() : "none";
                    break;
                }
            }
            const Vector2Int cell = anchor->GridPosition();
            ASSERT_EQ(made, plain.Classify(cell)) << "at (" << cell.x << ", " << cell.y << ") of board " << board;
            ++seen[made];
        }
    }
    // Every kind of match came up often enough to count.
    for (const char* kind : {"none", "Horizontal", "Vertical", "Bomb", "Multicolor"}) {
        EXPECT_GT(seen[kind], 20) << kind;
    }
}

TEST_F(PatternsTest, TheNearMatchesAreEveryMoveThatCompletesALine) {
    for (int board = 0; board < 200; ++board) {
        PaintWithoutLines(board % 2 == 0 ? 3 : 4);
        const PlainBoard plain;
        std::vector<Match3ObjectData*> objects;
        Objects().GetObjectsByLayer(Match3Layer::Foreground, objects);
        std::set<std::pair<int, int>> targets;
        for (const Match3Combination& pattern : Search().PossibleCombinations()) {
            for (Match3ObjectData* anchor : objects) {
                const Vector2Int target = anchor->GridPosition() + pattern.AffectedCell;
                if (Search().CheckCombination(pattern, anchor, false) && Cells().GetCellByGridPosition(target)) {
                    targets.insert({target.x, target.y});
                }
            }
        }
        ASSERT_EQ(targets, plain.Targets()) << "board " << board;
    }
}

} // namespace
} // namespace Vesperlock::Tests
