/*
 * Turns the authored text of a level into a grid of cells and tells which position lies across a
 * side of a cell. The codec splits each row into words, checks them, and reorders the cells by
 * column before it builds the grid. The schema adds the rule that a field needs an enabled cell.
 * Text errors are reported on the row they occur in, an empty field on the field itself.
 */
#include "Links/Data/LinksLevelPreset.h"

#include "Engine/Content/Codec.h"
#include "Engine/Content/Schema.h"

#include <algorithm>
#include <sstream>

namespace Vesperlock::Engine {

using Links::LinksCellObject;
using Links::LinksColor;
using Links::LinksLevelPreset;

template <>
struct Codec<LinksLevelPreset::CellGrid> {
    static LinksLevelPreset::CellGrid Read(const Node& node, ReadContext& /*context*/) {
        std::vector<std::vector<LinksLevelPreset::Cell>> rows;
        for (const Node& row : node.Items()) {
            std::istringstream words(row.Text());
            auto& cells = rows.emplace_back();
            for (std::string word; words >> word;) {
                cells.push_back(ReadCell(word, row));
            }
            if (cells.size() != rows.front().size()) {
                row.Fail(
                    fmt::format("expected {} cells, as in the first row, found {}", rows.front().size(), cells.size()));
            }
        }
        // Rows without words all match in width and pass the loop, so emptiness needs its own
        // test.
        if (rows.empty() || rows.front().empty()) {
            node.Expected("a field of at least one row of cells");
        }

        // The text is read row by row; the grid is indexed by column first.
        const Vector2Int size{static_cast<int>(rows.front().size()), static_cast<int>(rows.size())};
        std::vector<LinksLevelPreset::Cell> cells;
        cells.reserve(static_cast<size_t>(size.x) * static_cast<size_t>(size.y));
        // The column loop is outside because CellGrid::At reads index x * rows + y: with 3 rows,
        // the cell at column 2, row 1 must land at index 7.
        for (int x = 0; x < size.x; ++x) {
            for (int y = 0; y < size.y; ++y) {
                cells.push_back(rows[y][x]);
            }
        }
        return {size, std::move(cells)};
    }

private:
    static LinksLevelPreset::Cell ReadCell(const std::string& word, const Node& row) {
        LinksLevelPreset::Cell cell;
        if (word == "-") {
            return cell;
        }
        // The length is settled before the loop below, which indexes word[0] to word[5].
        if (word.size() != LinksCellObject::SIDES) {
            row.Fail(fmt::format("expected '-' or six side letters (r, b, .), found '{}'", word));
        }
        cell.Enabled = true;
        // The letter's place is the side's index: "r....b" gives red on side 0 (N) and blue on
        // side 5 (NW).
        for (int side = 0; side < LinksCellObject::SIDES; ++side) {
            switch (word[side]) {
            case 'r':
                cell.Object._colors[side] = LinksColor::Red;
                break;
            case 'b':
                cell.Object._colors[side] = LinksColor::Blue;
                break;
            case '.':
                cell.Object._colors[side] = LinksColor::None;
                break;
            default:
                row.Fail(fmt::format("expected a side letter r, b or '.', found '{}' in '{}'", word[side], word));
            }
        }
        return cell;
    }
};

} // namespace Vesperlock::Engine

namespace Vesperlock::Links::inline Data {

void LinksLevelPreset::Describe(Engine::Schema<LinksLevelPreset>& schema) {
    schema.Field("field", &LinksLevelPreset::_field).Required();
    schema.Expect("at least one enabled cell in 'field'", [](const LinksLevelPreset& preset) {
        const CellGrid& field = preset._field;
        for (int x = 0; x < field.Columns(); ++x) {
            for (int y = 0; y < field.Rows(); ++y) {
                if (field.At({x, y}).Enabled) {
                    return true;
                }
            }
        }
        return false;
    });
}

// The row step depends on the column's parity: across side 1 (NE), (1, 0) leads to (2, 0), but (2,
// 1) leads to (3, 0). The result is not held to the field: side 0 of (0, 0) gives (0, -1).
Vector2Int LinksNeighbour(Vector2Int position, int side) {
    return position + (position.x % 2 == 1 ? LinksOddColumnDeltas : LinksEvenColumnDeltas)[side];
}

} // namespace Vesperlock::Links::inline Data
