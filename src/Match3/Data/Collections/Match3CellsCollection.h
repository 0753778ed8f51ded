#pragma once

#include "General/Data/Collection.h"
#include "Match3/Data/Match3CellData.h"

#include <vector>

namespace Vesperlock::Match3::inline Data {
class Match3ObjectData;
}

namespace Vesperlock::Match3::inline Data::inline Collections {

/// The cells of the board; a disabled cell of the level has none.
class Match3CellsCollection final : public Collection<Match3CellsCollection, Match3CellData> {
public:
    /// Null outside the board and on a disabled cell.
    Match3CellData* GetCellByGridPosition(Vector2Int cell) const {
        return FindFirst([cell](const Match3CellData* record) { return record->GridPosition == cell; });
    }

    template <class Container>
    void GetCells(Container& set) const {
        GetElements(set);
    }

private:
    void OnWake() override {
        constexpr int PoolSize = 128;
        Collection::OnWake();
        InitializeCache(PoolSize);
    }

    /// Declared with the registry and left empty: the objects have a registry of their own.
    std::vector<Match3ObjectData*> _objects;
};

} // namespace Vesperlock::Match3::inline Data::inline Collections
