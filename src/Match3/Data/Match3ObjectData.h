#pragma once

#include "Engine/Core/CallbackList.h"
#include "Engine/Core/Math.h"
#include "Match3/Data/Api/Match3Layer.h"
#include "Match3/Data/Modifications/Match3Modification.h"

#include <algorithm>
#include <vector>

namespace Vesperlock::Match3::inline Data {

/// An object on the board. The rules change its cell, modifications and flags; its view animates what they change,
/// locks the object meanwhile and reports back through the flags. Every setter raises its event, changed or not.
class Match3ObjectData {
public:
    /// Raised by every `SetSelected` of any object, after the object's own event.
    static Engine::CallbackList<Match3ObjectData*>& OnAnyObjectSelectedStateChanged();
    /// Raised by every `SetDirty` of any object.
    static Engine::CallbackList<Match3ObjectData*>& OnAnyObjectDirtyStateChanged();
    /// Raised by the object's view as a fallen object starts its landing bounce.
    static Engine::CallbackList<Match3ObjectData*>& OnAnyObjectDropComplete();

    /// Takes an id that no other record of the run has had.
    Match3ObjectData();
    virtual ~Match3ObjectData() = default;
    Match3ObjectData(const Match3ObjectData&) = delete;
    Match3ObjectData& operator=(const Match3ObjectData&) = delete;

    int Id() const { return _id; }

    Engine::CallbackList<> OnGridPositionChanged;
    Vector2Int GridPosition() const { return _gridPosition; }
    void SetGridPosition(Vector2Int position);

    /// The cell the object flies into, to be absorbed by a special made there.
    Engine::CallbackList<> OnAbsorbGridPositionChanged;
    Vector2Int AbsorbGridPosition() const { return _absorbGridPosition; }
    void SetAbsorbGridPosition(Vector2Int position);

    Engine::CallbackList<> OnSelectedStateChanged;
    bool IsSelected() const { return _isSelected; }
    void SetSelected(bool selected);

    /// Come to rest, waiting for the match search.
    bool IsDirty() const { return _isDirty; }
    void SetDirty(bool dirty);

    /// A lock for each animation that is still running.
    void Lock() { ++_locks; }
    void Unlock() { _locks = std::max(_locks - 1, 0); }
    bool IsLocked() const { return _locks > 0; }

    /// True when a modification was added, false when some were removed or replaced.
    Engine::CallbackList<bool> OnModificationsChanged;
    /// Highest priority first; among equals, the oldest first.
    const std::vector<const Match3Modification*>& Modifications() const { return _modifications; }
    /// The one that decides how the object behaves; null when there is none.
    const Match3Modification* ActiveModification() const {
        return _modifications.empty() ? nullptr : _modifications.front();
    }
    bool HasModifications() const { return !_modifications.empty(); }

    /// Nothing happens when the object holds that asset already.
    void AddModification(const Match3Modification* modification);
    void AddModifications(const std::vector<const Match3Modification*>& modifications);
    /// Removes every `T`, also one of a derived class, and raises the event even when there was none.
    template <class T>
    void RemoveModification() {
        std::erase_if(_modifications, [](const Match3Modification* held) { return held->Is<T>(); });
        ChangeModifications(false);
    }
    /// Puts `modification` in the place of every `T`.
    template <class T>
    void ReplaceModification(const Match3Modification* modification) {
        std::ranges::replace_if(
            _modifications, [](const Match3Modification* held) { return held->Is<T>(); }, modification);
        ChangeModifications(false);
    }
    /// Without an event.
    void ClearModifications() { _modifications.clear(); }
    bool HasModification(const Match3Modification* modification) const;
    template <class T>
    bool HasModification() const {
        return GetModification<T>() != nullptr;
    }
    /// The first `T`, also one of a derived class; null when there is none.
    template <class T>
    const T* GetModification() const {
        for (const Match3Modification* held : _modifications) {
            if (const auto* found = dynamic_cast<const T*>(held)) {
                return found;
            }
        }
        return nullptr;
    }
    /// Lowest priority first, as the views draw them.
    void GetModifications(std::vector<const Match3Modification*>& list) const;
    /// The gem colour, or null for an object without one.
    const Match3Modification* GemColor() const;

    /// Clears locks, flags and modifications, and drops every handler of the object's own events.
    /// The id, cells, layer, swap partner and activity stamp stay.
    void Reset();

    Match3Layer Layer = Match3Layer::Foreground;
    /// The next cell change is a shuffle's exchange.
    bool IsShuffle = false;
    /// Both objects of a swap, until they have landed or gone back.
    bool IsSwapped = false;
    /// The object it was last swapped with.
    int SwapTargetObjectId = 0;
    /// Kept by the view between the end of a move and the landing.
    bool IsMovementComplete = false;
    /// A charge flight has reached the object.
    bool IsCharged = false;
    /// Higher is more recent: written whenever a view binds the record or its selection changes.
    int ActivityIndex = 0;

private:
    void ChangeModifications(bool added);

    int _id;
    Vector2Int _gridPosition{};
    Vector2Int _absorbGridPosition{};
    bool _isSelected = false;
    bool _isDirty = false;
    int _locks = 0;
    std::vector<const Match3Modification*> _modifications;
};

} // namespace Vesperlock::Match3::inline Data
