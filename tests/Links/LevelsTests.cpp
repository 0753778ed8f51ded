#include "Links/Data/LinksLevelPreset.h"
#include "Links/LinksTest.h"
#include "Links/Systems/LinksLoadPresetSystem.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace Vesperlock::Tests {
namespace {

using namespace Links;

using Colors = LinksCellObject::ColorsArray;

/// Counts, up to `limit`, the ways of putting the field's tiles on its cells so that every coloured side meets its
/// colour. Tiles with equal colours are one kind, so the authored arrangement counts once however many there are.
class Solutions {
public:
    explicit Solutions(const LinksLevelPreset::CellGrid& field) : _field(field) {
        for (int x = 0; x < field.Columns(); ++x) {
            for (int y = 0; y < field.Rows(); ++y) {
                if (field.At({x, y}).Enabled) {
                    _cells.push_back({x, y});
                    ++_kinds[field.At({x, y}).Object.Colors()];
                }
            }
        }
    }

    int Count(int limit) {
        _limit = limit;
        _found = 0;
        Place(0);
        return _found;
    }

private:
    bool Fits(Vector2Int cell, const Colors& colors) const {
        for (int side = 0; side < LinksCellObject::SIDES; ++side) {
            const Vector2Int next = LinksNeighbour(cell, side);
            const bool inside = _field.Contains(next) && _field.At(next).Enabled;
            if (!inside) {
                if (colors[side] != LinksColor::None) {
                    return false;
                }
            } else if (const auto placed = _placed.find({next.x, next.y}); placed != _placed.end()) {
                if ((*placed->second)[LinksOppositeSide(side)] != colors[side]) {
                    return false;
                }
            }
        }
        return true;
    }

    // Cells go in column order, so each meets at least one placed neighbour early and dead ends show soon.
    void Place(size_t index) {
        if (_found >= _limit) {
            return;
        }
        if (index == _cells.size()) {
            ++_found;
            return;
        }
        const Vector2Int cell = _cells[index];
        for (auto& [colors, left] : _kinds) {
            if (left > 0 && Fits(cell, colors)) {
                --left;
                _placed[{cell.x, cell.y}] = &colors;
                Place(index + 1);
                _placed.erase({cell.x, cell.y});
                ++left;
            }
        }
    }

    const LinksLevelPreset::CellGrid& _field;
    std::vector<Vector2Int> _cells;
    std::map<Colors, int> _kinds;
    std::map<std::pair<int, int>, const Colors*> _placed;
    int _limit = 0;
    int _found = 0;
};

int TileCount(const LinksLevelPreset& preset) {
    int count = 0;
    for (int x = 0; x < preset.Field().Columns(); ++x) {
        for (int y = 0; y < preset.Field().Rows(); ++y) {
            count += preset.Field().At({x, y}).Enabled ? 1 : 0;
        }
    }
    return count;
}

class LinksLevelsTest : public LinksTest {};

TEST_F(LinksLevelsTest, NoShuffleOfAShippedLevelLeavesItSolved) {
    ASSERT_NO_FATAL_FAILURE(Play(0));
    const auto& presets = Find<LinksLoadPresetSystem>("Field").Presets();
    ASSERT_EQ(presets.size(), 13U);
    for (size_t level = 0; level < presets.size(); ++level) {
        const LinksLevelPreset& preset = *presets[level];
        // The opening shuffle moves every tile but at most one. With no two tiles alike and one way alone to fit
        // them, any such move leaves a side unmatched.
        std::set<Colors> kinds;
        for (int x = 0; x < preset.Field().Columns(); ++x) {
            for (int y = 0; y < preset.Field().Rows(); ++y) {
                if (preset.Field().At({x, y}).Enabled) {
                    EXPECT_TRUE(kinds.insert(preset.Field().At({x, y}).Object.Colors()).second)
                        << "level " << level << ": the tile at (" << x << ", " << y << ") has a twin";
                }
            }
        }
        EXPECT_EQ(Solutions(preset.Field()).Count(2), 1) << "level " << level;
    }
}

TEST_F(LinksLevelsTest, TheLevelsGrowFromFourTilesToNineteenAndTheFirstHasTheTutorialCells) {
    ASSERT_NO_FATAL_FAILURE(Play(0));
    const auto& presets = Find<LinksLoadPresetSystem>("Field").Presets();
    std::vector<int> counts;
    counts.reserve(presets.size());
    for (size_t level = 0; level + 1 < presets.size(); ++level) {
        counts.push_back(TileCount(*presets[level]));
    }
    EXPECT_EQ(counts.front(), 4);
    EXPECT_EQ(counts.back(), 19);
    EXPECT_TRUE(std::ranges::is_sorted(counts)) << ::testing::PrintToString(counts);
    // The tutorial points at column 1, row 0 and column 0, row 1.
    EXPECT_NE(Cells().GetCellByGridPosition({1, 0}), nullptr);
    EXPECT_NE(Cells().GetCellByGridPosition({0, 1}), nullptr);
}

} // namespace
} // namespace Vesperlock::Tests
