/*
 * Keeps the mutable record of one board object and tells listeners about its changes. Setters
 * store the value before they raise the event, so a handler reads the new state. Ids and the
 * events for any object live in one state shared by the run, while the other events belong to the
 * record. Adding, removing and replacing modifications end in a common step that sorts the list
 * and then raises the event.
 */
#include "Match3/Data/Match3ObjectData.h"

#include "Engine/Core/RunState.h"
#include "Match3/Data/Modifications/Match3Modifications.h"

#include <algorithm>

namespace Vesperlock::Match3::inline Data {
namespace {

struct ObjectsState {
    int InternalIdCounter = 0;
    Engine::CallbackList<Match3ObjectData*> AnySelectedStateChanged;
    Engine::CallbackList<Match3ObjectData*> AnyDirtyStateChanged;
    Engine::CallbackList<Match3ObjectData*> AnyDropComplete;
};

ObjectsState& State() {
    return Engine::RunState<ObjectsState>();
}

} // namespace

Engine::CallbackList<Match3ObjectData*>& Match3ObjectData::OnAnyObjectSelectedStateChanged() {
    return State().AnySelectedStateChanged;
}

Engine::CallbackList<Match3ObjectData*>& Match3ObjectData::OnAnyObjectDirtyStateChanged() {
    return State().AnyDirtyStateChanged;
}

Engine::CallbackList<Match3ObjectData*>& Match3ObjectData::OnAnyObjectDropComplete() {
    return State().AnyDropComplete;
}

// Counting starts at 1, so the default swap target of 0 matches no object.
Match3ObjectData::Match3ObjectData() : _id(++State().InternalIdCounter) {}

void Match3ObjectData::SetGridPosition(Vector2Int position) {
    _gridPosition = position;
    OnGridPositionChanged.Raise();
}

void Match3ObjectData::SetAbsorbGridPosition(Vector2Int position) {
    _absorbGridPosition = position;
    OnAbsorbGridPositionChanged.Raise();
}

void Match3ObjectData::SetSelected(bool selected) {
    _isSelected = selected;
    OnSelectedStateChanged.Raise();
    OnAnyObjectSelectedStateChanged().Raise(this);
}

void Match3ObjectData::SetDirty(bool dirty) {
    _isDirty = dirty;
    OnAnyObjectDirtyStateChanged().Raise(this);
}

void Match3ObjectData::AddModification(const Match3Modification* modification) {
    if (HasModification(modification)) {
        return;
    }
    _modifications.push_back(modification);
    ChangeModifications(true);
}

// Raises the event once for each modification that is new, so a handler can see the batch half
// added.
void Match3ObjectData::AddModifications(const std::vector<const Match3Modification*>& modifications) {
    for (const Match3Modification* modification : modifications) {
        AddModification(modification);
    }
}

bool Match3ObjectData::HasModification(const Match3Modification* modification) const {
    return std::ranges::find(_modifications, modification) != _modifications.end();
}

void Match3ObjectData::GetModifications(std::vector<const Match3Modification*>& list) const {
    list.assign(_modifications.begin(), _modifications.end());
    // The sort is stable, so equals stay oldest first here too: priorities 2, 0 (old), 0 (new)
    // become 0 (old), 0 (new), 2, which is not the plain reverse.
    std::ranges::stable_sort(list, std::less{}, &Match3Modification::Priority);
}

const Match3Modification* Match3ObjectData::GemColor() const {
    return GetModification<Match3GemModification>();
}

void Match3ObjectData::Reset() {
    _locks = 0;
    // Handlers hear of the deselection while the modifications are still held. The object's own
    // handlers are cleared further down, since clearing them first would silence this event for
    // them.
    SetSelected(false);
    IsMovementComplete = false;
    IsShuffle = false;
    SetDirty(false);
    IsSwapped = false;
    IsCharged = false;
    _modifications.clear();
    OnGridPositionChanged.Clear();
    OnSelectedStateChanged.Clear();
    OnModificationsChanged.Clear();
    OnAbsorbGridPositionChanged.Clear();
}

void Match3ObjectData::ChangeModifications(bool added) {
    // Sorting comes before the event, because a handler that asks for the active modification gets
    // the first entry.
    std::ranges::stable_sort(_modifications, std::greater{}, &Match3Modification::Priority);
    OnModificationsChanged.Raise(added);
}

} // namespace Vesperlock::Match3::inline Data
