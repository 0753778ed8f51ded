/*
 * Turns the text of a level's board into a grid of cells and declares the content fields of levels
 * and legends. The codec splits each row into words, looks up the characters of a word one by one
 * and merges the cells they stand for into one. Once the rows prove equally wide, the cells are
 * moved into the grid, which changes their order from row first to column first.
 */
#include "Match3/Data/Match3LevelPreset.h"

#include "Engine/Content/Schema.h"
#include "Match3/Data/Match3Object.h"
#include "Match3/Data/Modifications/Match3Modification.h"

#include <algorithm>
#include <sstream>

namespace Vesperlock::Engine {

using Match3::Match3LevelPreset;

template <>
struct Codec<Match3LevelPreset::CellGrid> {
    static Match3LevelPreset::CellGrid Read(const Node& node, ReadContext& context) {
        node.AllowKeys({"legend", "symbols", "rows"});
        const Match3::Match3Legend* legend = nullptr;
        if (const Node* legendNode = node.Find("legend")) {
            legend = ReadValue<const Match3::Match3Legend*>(*legendNode, context);
        }
        std::vector<Named<Match3LevelPreset::Cell>> own;
        if (const Node* symbols = node.Find("symbols")) {
            own = ReadValue<std::vector<Named<Match3LevelPreset::Cell>>>(*symbols, context);
        }
        // The board's own symbols come first, so a board can redefine a symbol of the legend for
        // itself. The result points into own or into the legend, so own must stay unchanged until
        // the last row is composed. An own name that is not exactly one character long never
        // matches.
        const auto find = [&](char symbol) -> const Match3LevelPreset::Cell* {
            for (const auto& named : own) {
                if (named.Name.size() == 1 && named.Name[0] == symbol) {
                    return &named.Value;
                }
            }
            return legend != nullptr ? legend->Find(symbol) : nullptr;
        };

        std::vector<std::vector<Match3LevelPreset::Cell>> rows;
        for (const Node& row : node.At("rows").Items()) {
            std::istringstream words(row.Text());
            auto& cells = rows.emplace_back();
            for (std::string word; words >> word;) {
                cells.push_back(Compose(word, row, find));
            }
            if (cells.size() != rows.front().size()) {
                row.Fail(
                    fmt::format("expected {} cells, as in the first row, found {}", rows.front().size(), cells.size()));
            }
        }
        // A blank first row gives a width of 0, and the check above then lets only blank rows
        // follow, so looking at the first one is enough.
        if (rows.empty() || rows.front().empty()) {
            node.Expected("a board of at least one cell in 'rows'");
        }

        // The text is read row by row; the grid is indexed by column first.
        const Vector2Int size{static_cast<int>(rows.front().size()), static_cast<int>(rows.size())};
        std::vector<Match3LevelPreset::Cell> cells;
        cells.reserve(static_cast<size_t>(size.x) * static_cast<size_t>(size.y));
        // At reads entry x * height + y, so x must be the outer loop. On a board 3 wide and 2
        // high, the last word of the second text row, rows[1][2], becomes entry 2 * 2 + 1 = 5.
        // Each cell is visited once, so it can be moved instead of copied.
        for (int x = 0; x < size.x; ++x) {
            for (int y = 0; y < size.y; ++y) {
                cells.push_back(std::move(rows[y][x]));
            }
        }
        return {size, std::move(cells)};
    }

private:
    template <class Find>
    static Match3LevelPreset::Cell Compose(const std::string& word, const Node& row, const Find& find) {
        Match3LevelPreset::Cell cell;
        for (const char symbol : word) {
            const Match3LevelPreset::Cell* part = find(symbol);
            // The merge below dereferences part, so it relies on Fail not returning.
            if (part == nullptr) {
                row.Fail(fmt::format("expected a symbol of the legend, found '{}' in '{}'", symbol, word));
            }
            // One disabled symbol disables the whole cell, while one generator or random symbol is
            // enough to set that flag. Objects and queues are appended in the order of the
            // characters, repeats included: 'ab' puts a's objects before b's, and 'aa' lists a's
            // objects twice.
            cell.Enabled = cell.Enabled && part->Enabled;
            cell.Generator = cell.Generator || part->Generator;
            cell.Random = cell.Random || part->Random;
            cell.Objects.insert(cell.Objects.end(), part->Objects.begin(), part->Objects.end());
            cell.GeneratorQueue.insert(cell.GeneratorQueue.end(), part->GeneratorQueue.begin(),
                                       part->GeneratorQueue.end());
        }
        // The rules take the first object on top of a cell for the only one: a second would keep its random colour
        // and never move, match or break.
        const auto onTop = std::ranges::count_if(cell.Objects, [](const Match3::Match3Object* object) {
            return object->Layer() == Match3::Match3Layer::Foreground;
        });
        if (onTop > 1) {
            row.Fail(fmt::format("expected at most one object on top of a cell, found {} in '{}'", onTop, word));
        }
        return cell;
    }
};

} // namespace Vesperlock::Engine

namespace Vesperlock::Match3::inline Data {

void Match3LevelPreset::Cell::Describe(Engine::Schema<Cell>& schema) {
    schema.Field("enabled", &Cell::Enabled);
    schema.Field("generator", &Cell::Generator);
    schema.Field("random", &Cell::Random);
    schema.Field("objects", &Cell::Objects);
    schema.Field("generatorQueue", &Cell::GeneratorQueue);
}

// At does not check its position, so an uncertain one has to be tested here first: on a board 3
// wide and 2 high, (0, 2) would give entry 2, which is the cell (1, 0).
bool Match3LevelPreset::CellGrid::Contains(Vector2Int position) const {
    return position.x >= 0 && position.y >= 0 && position.x < _size.x && position.y < _size.y;
}

void Match3LevelPreset::DropData::Describe(Engine::Schema<DropData>& schema) {
    schema.Field("gem", &DropData::GemData);
    schema.Field("chance", &DropData::DefaultChance).Range(0, 1);
}

void Match3LevelPreset::CellObject::Describe(Engine::Schema<CellObject>& schema) {
    schema.Field("object", &CellObject::Instance);
}

void Match3LevelPreset::Requirement::Describe(Engine::Schema<Requirement>& schema) {
    schema.Field("modification", &Requirement::Modification);
    schema.Field("count", &Requirement::Count).Required().AtLeast(1);
}

void Match3LevelPreset::Describe(Engine::Schema<Match3LevelPreset>& schema) {
    schema.Field("field", &Match3LevelPreset::_field).Required();
    schema.Field("requirements", &Match3LevelPreset::_requirements);
    schema.Field("drop", &Match3LevelPreset::_drop);
    // Without goals a level is never won.
    schema.Expect("at least one goal in 'requirements'",
                  [](const Match3LevelPreset& preset) { return !preset._requirements.empty(); });
    schema.Expect("a drop table in 'drop'", [](const Match3LevelPreset& preset) { return !preset._drop.empty(); });
}

void Match3Legend::Describe(Engine::Schema<Match3Legend>& schema) {
    schema.Field("symbols", &Match3Legend::_symbols);
    // Find reads the first character of each name, so an empty name must not get in.
    schema.Expect("symbols of one character each", [](const Match3Legend& legend) {
        return std::ranges::all_of(legend._symbols, [](const auto& named) { return named.Name.size() == 1; });
    });
}

// When a symbol is listed twice, the first entry wins. The pointer leads into the legend's own
// list.
const Match3LevelPreset::Cell* Match3Legend::Find(char symbol) const {
    for (const auto& named : _symbols) {
        if (named.Name[0] == symbol) {
            return &named.Value;
        }
    }
    return nullptr;
}

} // namespace Vesperlock::Match3::inline Data
