#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Core/Math.h"

#include <array>
#include <vector>

namespace Vesperlock::Links::inline Data {

enum class LinksColor { None = 0, Red = 1, Blue = 2 };

/// One authored tile: the colour of each side, clockwise from the top (N, NE, SE, S, SW, NW).
struct LinksCellObject {
    static constexpr int SIDES = 6;
    using ColorsArray = std::array<LinksColor, SIDES>;

    const ColorsArray& Colors() const { return _colors; }

    ColorsArray _colors{};
};

/// One level, authored solved: each enabled cell holds the tile whose home it is.
///
/// The field is written as it is seen, one text line a row, top first, one word a cell. A word is `-` for a cell
/// outside the field, or six side letters in the order N, NE, SE, S, SW, NW: `r` red, `b` blue, `.` none. Odd
/// columns sit half a cell lower than even ones.
///
///     field:
///       - "..rr..  -"
///       - "r....b  .b..r."
class LinksLevelPreset final : public Engine::Asset {
public:
    struct Cell {
        bool Enabled = false;
        LinksCellObject Object;
    };

    /// The cells, indexed by (column, row).
    class CellGrid {
    public:
        CellGrid() = default;
        CellGrid(Vector2Int size, std::vector<Cell> cells) : _size(size), _cells(std::move(cells)) {}

        int Columns() const { return _size.x; }
        int Rows() const { return _size.y; }
        bool Contains(Vector2Int position) const {
            return position.x >= 0 && position.y >= 0 && position.x < _size.x && position.y < _size.y;
        }
        const Cell& At(Vector2Int position) const { return _cells[position.x * _size.y + position.y]; }

    private:
        Vector2Int _size{};
        std::vector<Cell> _cells;
    };

    static void Describe(Engine::Schema<LinksLevelPreset>& schema);

    const CellGrid& Field() const { return _field; }

private:
    CellGrid _field;
};

/// What leads from a cell to its neighbour across each side, indexed by side, for an even and for an odd column: odd
/// columns sit half a cell lower, so their neighbours to the sides lie one row further down.
using LinksSideDeltas = std::array<Vector2Int, LinksCellObject::SIDES>;
inline constexpr LinksSideDeltas LinksEvenColumnDeltas{Vector2Int{0, -1}, Vector2Int{1, -1}, Vector2Int{1, 0},
                                                       Vector2Int{0, 1},  Vector2Int{-1, 0}, Vector2Int{-1, -1}};
inline constexpr LinksSideDeltas LinksOddColumnDeltas{Vector2Int{0, -1}, Vector2Int{1, 0},  Vector2Int{1, 1},
                                                      Vector2Int{0, 1},  Vector2Int{-1, 1}, Vector2Int{-1, 0}};

/// The grid position across side `side` of the cell at `position`.
Vector2Int LinksNeighbour(Vector2Int position, int side);

/// The side that faces side `side` across an edge.
constexpr int LinksOppositeSide(int side) {
    return (side + LinksCellObject::SIDES / 2) % LinksCellObject::SIDES;
}

} // namespace Vesperlock::Links::inline Data
