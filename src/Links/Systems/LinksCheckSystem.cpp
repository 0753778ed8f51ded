/*
 * Decides whether the field is solved. A change signal only marks the system dirty; the check
 * itself runs in the late update, so several changes in one frame cost one pass. It looks for a
 * tile with an unmatched side and sends the solved signal when there is none.
 */
#include "Links/Systems/LinksCheckSystem.h"

#include "Engine/Content/Schema.h"
#include "General/Signals/Locations/LocationSignals.h"
#include "General/Signals/SignalsManager.h"
#include "Links/Data/Collections/LinksObjectsCollection.h"
#include "Links/Signals/LinksSignals.h"

namespace Vesperlock::Links::inline Systems {

void LinksCheckSystem::Describe(Engine::Schema<LinksCheckSystem>& /*schema*/) {}

bool LinksCheckSystem::IsSolved() const {
    const auto unmatched = [this](const LinksObjectData* object) { return !IsMatched(*object); };
    // Stops at the first unmatched tile. With no tiles registered nothing is unmatched, so the
    // result is true.
    return LinksObjectsCollection::Instance().FindObject(unmatched) == nullptr;
}

bool LinksCheckSystem::IsMatched(const LinksObjectData& object) const {
    const Vector2Int position = object.GridPosition();
    // The offsets to the neighbours depend on the column's parity: a tile at column 3 uses the odd
    // table, one at column 2 the even.
    const LinksSideDeltas& deltas = position.x % 2 == 1 ? _colorsOddDelta : _colorsEvenDelta;
    const LinksCellObject::ColorsArray& colors = *object.Colors();
    for (int side = 0; side < LinksCellObject::SIDES; ++side) {
        // A blank side asks nothing here; if the neighbour's facing side is coloured, the
        // neighbour fails its own check.
        if (colors[side] == LinksColor::None) {
            continue;
        }
        const LinksObjectData* neighbour =
            LinksObjectsCollection::Instance().GetObjectByGridPosition(position + deltas[side]);
        if (neighbour == nullptr || (*neighbour->Colors())[LinksOppositeSide(side)] != colors[side]) {
            return false;
        }
    }
    return true;
}

void LinksCheckSystem::Execute() {
    if (IsSolved()) {
        SignalsManager::Instance().Send(LocationSolvedSignal{});
    }
}

void LinksCheckSystem::OnEnable() {
    SignalsManager::Instance().AddListener<&LinksCheckSystem::OnCheckField>(this);
}

void LinksCheckSystem::OnDisable() {
    SignalsManager::Instance().RemoveListener<&LinksCheckSystem::OnCheckField>(this);
}

void LinksCheckSystem::OnCheckField(const LinksCheckFieldSignal& /*signal*/) {
    _isDirty = true;
}

void LinksCheckSystem::OnLateUpdate() {
    if (_isDirty) {
        // Cleared before the check, so a change signalled while the solved signal is being handled
        // is kept for another pass.
        _isDirty = false;
        Execute();
    }
}

} // namespace Vesperlock::Links::inline Systems
