/*
 * Answers the use of the lens booster by sending one misplaced tile home. It marks the booster
 * completed, then draws tiles at random until one can be swapped with the tile on its home cell.
 * Home is recognised by the address of the colours, which the loader gives to both a cell and its
 * tile, so another cell with equal colours does not count.
 */
#include "Links/Systems/LinksLensBoosterSystem.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/Random.h"
#include "General/Data/BoosterData.h"
#include "General/Data/Collections/BoostersCollection.h"
#include "General/Signals/SignalsManager.h"
#include "Links/Data/Collections/LinksCellsCollection.h"
#include "Links/Data/Collections/LinksObjectsCollection.h"
#include "Links/Data/LinksConfig.h"

namespace Vesperlock::Links::inline Systems {

void LinksLensBoosterSystem::Describe(Engine::Schema<LinksLensBoosterSystem>& /*schema*/) {}

void LinksLensBoosterSystem::OnEnable() {
    SignalsManager::Instance().AddListener<&LinksLensBoosterSystem::OnUseBooster>(this);
}

void LinksLensBoosterSystem::OnDisable() {
    SignalsManager::Instance().RemoveListener<&LinksLensBoosterSystem::OnUseBooster>(this);
}

void LinksLensBoosterSystem::OnUseBooster(const UseBoosterSignal& signal) {
    const int boosterId = LinksConfig::Current().LensBoosterId();
    if (signal.BoosterId != boosterId) {
        return;
    }
    // Completed first, whether or not a tile moves.
    BoostersCollection::Instance().GetBoosterById(boosterId)->SetState(BoosterState::Completed);

    LinksObjectsCollection::Instance().GetObjects(_objects);
    const int count = static_cast<int>(_objects.size());
    // Draws may repeat and may hit tiles already home, so the number of tries is bounded: 12 tiles
    // allow 145. The bound also ends the loop when no tile can move, and the count test avoids
    // drawing from an empty range.
    for (int tries = 0; count > 0 && tries < count * count + 1; ++tries) {
        LinksObjectData* object = _objects[Engine::Random::Shared().Range(0, count)];
        if (TryMoveHome(*object)) {
            return;
        }
    }
}

bool LinksLensBoosterSystem::TryMoveHome(LinksObjectData& object) {
    const auto& cells = LinksCellsCollection::Instance();
    const auto& objects = LinksObjectsCollection::Instance();
    const LinksCellData* standing = cells.GetCellByGridPosition(object.GridPosition());
    // Already home, so the caller draws another tile.
    if (standing != nullptr && standing->Colors == object.Colors()) {
        return false;
    }
    cells.GetCells(_cells);
    for (const LinksCellData* home : _cells) {
        if (home->Colors != object.Colors()) {
            continue;
        }
        LinksObjectData* occupant = objects.GetObjectByGridPosition(home->GridPosition);
        // A swap needs a partner: an empty home cell is passed over, as is one whose tile already
        // belongs there.
        if (occupant == nullptr || occupant->Colors() == object.Colors()) {
            continue;
        }
        const Vector2Int from = object.GridPosition();
        object.SetGridPosition(occupant->GridPosition());
        occupant->SetGridPosition(from);
        // Only the tile brought home is pinned; the one it displaced keeps its state.
        object.SetIsDraggable(false);
        return true;
    }
    return false;
}

} // namespace Vesperlock::Links::inline Systems
