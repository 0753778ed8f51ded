#pragma once

#include "General/Data/Collection.h"
#include "Match3/Data/Match3ObjectData.h"

#include <unordered_map>

namespace Vesperlock::Match3::inline Data::inline Collections {

/// The objects on the board. Queries scan the records in order; the gem cache serves the match search.
class Match3ObjectsCollection final : public Collection<Match3ObjectsCollection, Match3ObjectData> {
public:
    using Collection::Delete;

    /// Resets the record first, also one that is no longer here.
    void Delete(Match3ObjectData* record, bool despawn) override;

    Match3ObjectData* GetObjectByGridPositionAndLayer(Vector2Int cell, Match3Layer layer) const;
    /// With the cache, what the last `UpdateGemsCache` found there, which may since have moved or gone.
    Match3ObjectData* GetObjectWithGemModification(Vector2Int cell, bool useCache) const;
    /// Without the cache.
    const Match3Modification* GetGemModificationAtGridPosition(Vector2Int cell) const;
    /// The first object on the cell that gravity may move; null when there is none.
    Match3ObjectData* GetMovableObjectAtGridPosition(Vector2Int cell) const;
    Match3ObjectData* GetObjectById(int id) const;
    bool HasObject(Match3ObjectData* record) const { return Records().Contains(record); }
    /// Whether any object is locked.
    bool HasUnstableObjects() const;
    void UpdateGemsCache();

    template <class Container>
    void GetObjects(Container& set) const {
        GetElements(set);
    }

    template <class Container>
    void GetObjectsByLayer(Match3Layer layer, Container& set) const {
        GetElements(set, [layer](const Match3ObjectData* object) { return object->Layer == layer; });
    }

    template <class Container>
    void GetObjectsByModification(const Match3Modification* modification, Container& set) const {
        GetElements(set,
                    [modification](const Match3ObjectData* object) { return object->HasModification(modification); });
    }

    template <class T, class Container>
    void GetObjectsWithModification(Container& set) const {
        GetElements(set, [](const Match3ObjectData* object) { return object->HasModification<T>(); });
    }

    template <class Container>
    void GetSelectedObjects(Container& set) const {
        GetElements(set, &Match3ObjectData::IsSelected);
    }

    /// The key of a cell in the gem cache.
    static int CellKey(Vector2Int cell) { return cell.x + 1000 * cell.y; }

private:
    void OnWake() override;

    std::unordered_map<int, Match3ObjectData*> _gemsCache;
};

} // namespace Vesperlock::Match3::inline Data::inline Collections
