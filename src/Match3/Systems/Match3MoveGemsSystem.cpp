/*
 * Moves gems by changing their grid positions, in two passes per frame while the game is neither
 * paused nor locked. The first lets each free gem fall straight down by one cell; the second looks
 * for a single diagonal slide and stops after it. Both work on the same list, sorted anew for
 * each, and a gem's new position counts at once for those that come after it.
 */
#include "Match3/Systems/Match3MoveGemsSystem.h"

#include "General/Data/GameSessionData.h"
#include "Match3/Data/Collections/Match3CellsCollection.h"
#include "Match3/Data/Collections/Match3ObjectsCollection.h"
#include "Match3/Data/Modifications/Match3Modifications.h"

#include <algorithm>

namespace Vesperlock::Match3::inline Systems {

void Match3MoveGemsSystem::OnLateUpdate() {
    const GameSessionData& game = GameSessionData::Current();
    if (game.Paused() || game.Locked()) {
        return;
    }
    Match3ObjectsCollection::Instance().GetObjectsWithModification<Match3GemModification>(_idleObjects);

    // The lowest first, so that a whole column above a gap drops in one pass.
    const auto y = [](const Match3ObjectData* object) { return object->GridPosition().y; };
    // With gems at y 2 and 3 over a gap at 4, the one at 3 moves first and frees its cell for the
    // one at 2.
    std::ranges::sort(_idleObjects, std::greater{}, y);
    for (Match3ObjectData* object : _idleObjects) {
        const Vector2Int below = object->GridPosition() + Vector2Int{0, 1};
        if (CanMove(object) && IsCellEmpty(below)) {
            object->SetGridPosition(below);
        }
    }

    // Those that just fell are locked by their views by now.
    std::ranges::sort(_idleObjects, std::less{}, y);
    for (Match3ObjectData* object : _idleObjects) {
        if (!CanMove(object)) {
            continue;
        }
        for (const Vector2Int side : {Vector2Int{1, 1}, Vector2Int{-1, 1}}) {
            if (IsCellEmptyRecursively(object->GridPosition() + side)) {
                object->SetGridPosition(object->GridPosition() + side);
                // A slide changes which cells are free, so the next one waits for another frame,
                // when straight falls go first again.
                return;
            }
        }
    }
}

bool Match3MoveGemsSystem::CanMove(const Match3ObjectData* object) {
    return !object->IsLocked() && object->ActiveModification()->IsMovable();
}

bool Match3MoveGemsSystem::IsCellEmpty(Vector2Int cell) {
    const Match3CellData* record = Match3CellsCollection::Instance().GetCellByGridPosition(cell);
    // A generator cell is refilled in place, so nothing may move into it.
    return record != nullptr && !record->Generator &&
           Match3ObjectsCollection::Instance().GetObjectByGridPositionAndLayer(cell, Match3Layer::Foreground) ==
               nullptr;
}

bool Match3MoveGemsSystem::IsCellEmptyRecursively(Vector2Int cell) {
    if (!IsCellEmpty(cell)) {
        return false;
    }
    const auto& cells = Match3CellsCollection::Instance();
    const auto& objects = Match3ObjectsCollection::Instance();
    // Climbs until something decides: a hole or the end of the column, an object, or an empty
    // generator, which is due to be filled. The object is tested before the generator, so an
    // immovable one standing on a generator also shields the cells below.
    for (Vector2Int above = cell + Vector2Int{0, -1};; above.y -= 1) {
        const Match3CellData* record = cells.GetCellByGridPosition(above);
        if (record == nullptr) {
            return true;
        }
        if (const Match3ObjectData* object = objects.GetObjectByGridPositionAndLayer(above, Match3Layer::Foreground)) {
            // An immovable object shields the column; a movable one will fall into it.
            return !object->ActiveModification()->IsMovable();
        }
        if (record->Generator) {
            return false;
        }
    }
}

} // namespace Vesperlock::Match3::inline Systems
