#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Content/Codec.h"
#include "Engine/Core/Math.h"

#include <vector>

namespace Vesperlock::Match3::inline Data::inline Modifications {
class Match3Modification;
}

namespace Vesperlock::Match3::inline Data {

class Match3Legend;
class Match3Object;

/// One level: its board, its goals and what its generators draw from.
///
/// The board is written as it is seen, one text line a row, top first, one word a cell. Each character of a word is a
/// symbol of the level's legend, and the cell is all of them together:
///
///     field:
///       legend: match3/legend#Pieces
///       rows:
///         - v.  v.  v.
///         - .   _r  #
class Match3LevelPreset final : public Engine::Asset {
public:
    struct Cell {
        static void Describe(Engine::Schema<Cell>& schema);

        /// The cell exists.
        bool Enabled = true;
        /// The cell produces an object whenever it is empty.
        bool Generator = false;
        /// Authored with the level; the load does not consult it.
        bool Random = false;
        /// Placed when the level loads.
        std::vector<const Match3Object*> Objects;
        /// What a generator produces first, in order, before it draws from the drop table.
        std::vector<const Match3Object*> GeneratorQueue;
    };

    /// The cells, indexed by (x, y): x to the right, y downward.
    class CellGrid {
    public:
        CellGrid() = default;
        CellGrid(Vector2Int size, std::vector<Cell> cells) : _size(size), _cells(std::move(cells)) {}

        /// The extent of x.
        int Rows() const { return _size.x; }
        /// The extent of y.
        int Columns() const { return _size.y; }
        bool Contains(Vector2Int position) const;
        const Cell& At(Vector2Int position) const { return _cells[position.x * _size.y + position.y]; }

    private:
        Vector2Int _size{};
        std::vector<Cell> _cells;
    };

    struct DropData {
        static void Describe(Engine::Schema<DropData>& schema);

        const Match3Object* GemData = nullptr;
        /// The row's chance before the gems around the cell being filled lower it.
        float DefaultChance = 1;
    };

    /// One object template, as a level can name it on its own.
    struct CellObject {
        static void Describe(Engine::Schema<CellObject>& schema);

        const Match3Object* Instance = nullptr;
    };

    /// A goal: so many of that modification are to be collected.
    struct Requirement {
        static void Describe(Engine::Schema<Requirement>& schema);

        const Match3Modification* Modification = nullptr;
        int Count = 0;
    };

    static void Describe(Engine::Schema<Match3LevelPreset>& schema);

    const CellGrid& Field() const { return _field; }
    const std::vector<Requirement>& Requirements() const { return _requirements; }
    const std::vector<DropData>& Drop() const { return _drop; }

private:
    CellGrid _field;
    std::vector<Requirement> _requirements;
    std::vector<DropData> _drop;
};

/// The symbols that the boards of levels are written with.
class Match3Legend final : public Engine::Asset {
public:
    static void Describe(Engine::Schema<Match3Legend>& schema);

    /// Null for a symbol it does not know.
    const Match3LevelPreset::Cell* Find(char symbol) const;

private:
    std::vector<Engine::Named<Match3LevelPreset::Cell>> _symbols;
};

} // namespace Vesperlock::Match3::inline Data
