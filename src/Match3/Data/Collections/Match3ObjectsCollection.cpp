/*
 * Answers which object stands on a cell, in which layer and with which modification. Most lookups
 * scan the live records, while gem lookups can instead use a map that is rebuilt on request.
 * Moving or deleting an object does not update that map, so `UpdateGemsCache` has to run before
 * cached lookups that need the current board.
 */
#include "Match3/Data/Collections/Match3ObjectsCollection.h"

namespace Vesperlock::Match3::inline Data::inline Collections {

void Match3ObjectsCollection::Delete(Match3ObjectData* record, bool despawn) {
    record->Reset();
    Collection::Delete(record, despawn);
}

Match3ObjectData* Match3ObjectsCollection::GetObjectByGridPositionAndLayer(Vector2Int cell, Match3Layer layer) const {
    return FindFirst(
        [&](const Match3ObjectData* object) { return object->Layer == layer && object->GridPosition() == cell; });
}

Match3ObjectData* Match3ObjectsCollection::GetObjectWithGemModification(Vector2Int cell, bool useCache) const {
    if (useCache) {
        // Keys are x + 1000 * y, so cell (3, 2) is 2003. They are unique only while x stays within
        // 0 to 999.
        const auto found = _gemsCache.find(CellKey(cell));
        return found != _gemsCache.end() ? found->second : nullptr;
    }
    return FindFirst([&](const Match3ObjectData* object) {
        return object->GridPosition() == cell && object->GemColor() != nullptr;
    });
}

const Match3Modification* Match3ObjectsCollection::GetGemModificationAtGridPosition(Vector2Int cell) const {
    const Match3ObjectData* object = GetObjectWithGemModification(cell, false);
    return object != nullptr ? object->GemColor() : nullptr;
}

Match3ObjectData* Match3ObjectsCollection::GetMovableObjectAtGridPosition(Vector2Int cell) const {
    return FindFirst([&](const Match3ObjectData* object) {
        const Match3Modification* active = object->ActiveModification();
        // An object may have no active modification, so that is tested before asking whether it
        // can move.
        return object->GridPosition() == cell && active != nullptr && active->IsMovable();
    });
}

Match3ObjectData* Match3ObjectsCollection::GetObjectById(int id) const {
    return FindById(id);
}

bool Match3ObjectsCollection::HasUnstableObjects() const {
    return FindFirst(&Match3ObjectData::IsLocked) != nullptr;
}

void Match3ObjectsCollection::UpdateGemsCache() {
    // Emptied first, or cells that have lost their gem would still answer with the old object.
    _gemsCache.clear();
    for (Match3ObjectData* object : Records()) {
        if (object->GemColor() != nullptr) {
            // `emplace` keeps an existing entry, so if two gems share a cell the earlier record
            // wins, as it does in the uncached scan.
            _gemsCache.emplace(CellKey(object->GridPosition()), object);
        }
    }
}

void Match3ObjectsCollection::OnWake() {
    constexpr int PoolSize = 128;
    Collection::OnWake();
    InitializeCache(PoolSize);
}

} // namespace Vesperlock::Match3::inline Data::inline Collections
