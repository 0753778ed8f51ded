#pragma once

#include "General/Data/Collection.h"
#include "Links/Data/LinksObjectData.h"

namespace Vesperlock::Links::inline Data::inline Collections {

/// The tiles of the running level.
class LinksObjectsCollection final : public Collection<LinksObjectsCollection, LinksObjectData> {
public:
    /// Null where no tile stands.
    LinksObjectData* GetObjectByGridPosition(Vector2Int gridPosition) const {
        return FindFirst(
            [gridPosition](const LinksObjectData* object) { return object->GridPosition() == gridPosition; });
    }

    /// The first tile that passes the test, or null; walks the tiles in place, for checks made every frame.
    template <class Test>
    LinksObjectData* FindObject(const Test& test) const {
        return FindFirst(test);
    }

    template <class Container>
    void GetObjects(Container& collection) const {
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
