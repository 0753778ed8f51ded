#pragma once

#include "General/Data/Collection.h"
#include "Links/Data/LinksCellData.h"

namespace Vesperlock::Links::inline Data::inline Collections {

/// The enabled cells of the running level.
class LinksCellsCollection final : public Collection<LinksCellsCollection, LinksCellData> {
public:
    /// Null outside the field and on a disabled cell.
    LinksCellData* GetCellByGridPosition(Vector2Int gridPosition) const {
        return FindFirst([gridPosition](const LinksCellData* cell) { return cell->GridPosition == gridPosition; });
    }

    template <class Container>
    void GetCells(Container& collection) const {
        GetElements(collection);
    }

private:
    void OnWake() override {
        constexpr int PoolSize = 64;
        Collection::OnWake();
        InitializeCache(PoolSize);
    }
};

} // namespace Vesperlock::Links::inline Data::inline Collections
