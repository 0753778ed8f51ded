/*
 * Finds matches among gems marked dirty, then checks whether the player has a move left. Dirty
 * gems gather in _objects through the event, and the next late update runs the search patterns
 * over them in one pass. CheckCombination compares a pattern with the board and leaves the gems it
 * found in _combinationObjects, which Combine turns into breaks or a special and CanMoveIn reads
 * for the move test. The move test reuses _objects too, so the content of both lists holds only
 * until the next step overwrites it.
 */
#include "Match3/Systems/Match3SearchGemsCombinationSystem.h"

#include "Engine/Content/Schema.h"
#include "General/Data/Audio/AudioRecordData.h"
#include "General/Data/GameSessionData.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/SoundSignals.h"
#include "Match3/Data/Collections/Match3CellsCollection.h"
#include "Match3/Data/Collections/Match3ObjectsCollection.h"
#include "Match3/Data/Modifications/Match3Modifications.h"
#include "Match3/Match3Events.h"
#include "Match3/Signals/Match3Signals.h"

#include <algorithm>
#include <array>

namespace Vesperlock::Match3::inline Systems {

void Match3SearchGemsCombinationSystem::Describe(Engine::Schema<Match3SearchGemsCombinationSystem>& schema) {
    schema.Id<AudioRecordData>("combineAudioRecordId", &Match3SearchGemsCombinationSystem::_combineAudioRecordId);
    schema.Field("searchCombinations", &Match3SearchGemsCombinationSystem::_searchCombinations).Required();
    schema.Field("possibleCombinations", &Match3SearchGemsCombinationSystem::_possibleCombinations).Required();
}

void Match3SearchGemsCombinationSystem::OnEnable() {
    Match3ObjectData::OnAnyObjectDirtyStateChanged()
        .Add<&Match3SearchGemsCombinationSystem::OnAnyObjectDirtyStateChanged>(this);
}

void Match3SearchGemsCombinationSystem::OnDisable() {
    Match3ObjectData::OnAnyObjectDirtyStateChanged()
        .Remove<&Match3SearchGemsCombinationSystem::OnAnyObjectDirtyStateChanged>(this);
}

void Match3SearchGemsCombinationSystem::OnLateUpdate() {
    // A pending search comes first, since its result decides whether the move test is still due.
    if (_isExecutionRequired) {
        Execute();
    } else if (_isMoveTestDeferred && IsBoardStill()) {
        TestForPossibleMove();
    }
}

void Match3SearchGemsCombinationSystem::OnAnyObjectDirtyStateChanged(Match3ObjectData* record) {
    if (!record->IsDirty()) {
        return;
    }
    // Such objects never anchor a match.
    if (record->GemColor() == nullptr || record->HasModification<Match3MulticolorModification>()) {
        // Lowering the flag cannot bring the object back here, because the handler leaves at once
        // when it is not dirty.
        record->SetDirty(false);
        return;
    }
    _objects.Add(record);
    _isExecutionRequired = true;
}

void Match3SearchGemsCombinationSystem::Execute() {
    _isExecutionRequired = false;
    _isMoveTestDeferred = false;
    _affectedObjects.Clear();
    auto& objects = Match3ObjectsCollection::Instance();
    objects.UpdateGemsCache();

    // Later patterns first, so that a longer or shaped match wins over the plain line inside it.
    bool found = false;
    for (auto pattern = _searchCombinations.rbegin(); pattern != _searchCombinations.rend(); ++pattern) {
        for (Match3ObjectData* object : _objects) {
            // A gem used by one match is out for the rest of the pass, both as an anchor here and
            // as a member in CheckCombination.
            if (!object->IsLocked() && !_affectedObjects.Contains(object)) {
                // The call stands before found, or short-circuiting would skip every check after
                // the first match.
                found = CheckCombination(*pattern, object, true) || found;
            }
        }
    }
    for (Match3ObjectData* object : _objects) {
        object->SetDirty(false);
    }
    if (found) {
        Match3Events::OnCombinationFound().Raise();
    }
    _objects.Clear();
    // What is still busy may not come to rest as dirty again, as the special made by the last match does not once its
    // punch is over; the board would then wait for a move that does not exist. So the test waits for a still board.
    if (found || objects.HasUnstableObjects()) {
        _isMoveTestDeferred = true;
        return;
    }
    TestForPossibleMove();
}

bool Match3SearchGemsCombinationSystem::IsBoardStill() {
    std::vector<Match3ObjectData*> objects;
    Match3ObjectsCollection::Instance().GetObjects(objects);
    return !GameSessionData::Current().Locked() && std::ranges::none_of(objects, [](const Match3ObjectData* object) {
        // A raised IsMovementComplete counts as unrest just as a lock does, so the move test waits
        // until it is lowered.
        return object->IsLocked() || object->IsMovementComplete;
    });
}

void Match3SearchGemsCombinationSystem::TestForPossibleMove() {
    _isMoveTestDeferred = false;
    if (!HasPossibleMove()) {
        Match3Events::OnNoPossibleCombinationsAvailable().Raise();
    }
    // HasPossibleMove has filled the list with gems from the whole board; left there, they would
    // become anchors in the next search.
    _objects.Clear();
}

bool Match3SearchGemsCombinationSystem::HasPossibleMove() {
    const auto& objects = Match3ObjectsCollection::Instance();
    const auto& cells = Match3CellsCollection::Instance();
    objects.GetObjectsWithModification<Match3GemModification>(_objects);
    for (const Match3Combination& pattern : _possibleCombinations) {
        for (Match3ObjectData* object : _objects) {
            // Passing false only fills _combinationObjects. CanMoveIn below depends on that
            // content, so no other check may come between.
            if (object->IsLocked() || !CheckCombination(pattern, object, false)) {
                continue;
            }
            // The move must be able to fill the cell: it exists, and is empty or holds something that can move.
            const Vector2Int target = object->GridPosition() + pattern.AffectedCell;
            if (cells.GetCellByGridPosition(target) == nullptr) {
                continue;
            }
            const Match3ObjectData* there = objects.GetObjectByGridPositionAndLayer(target, Match3Layer::Foreground);
            if ((there == nullptr || there->ActiveModification()->IsMovable()) && CanMoveIn(target)) {
                return true;
            }
        }
    }
    return false;
}

bool Match3SearchGemsCombinationSystem::CanMoveIn(Vector2Int target) const {
    // A chained gem fits a near-match as well as a free one, but only a gem that can be selected makes the move.
    for (const Match3ObjectData* mover : _combinationObjects) {
        const Vector2Int offset = mover->GridPosition() - target;
        if (std::abs(offset.x) + std::abs(offset.y) != 1 || !mover->ActiveModification()->IsSelectable()) {
            continue;
        }
        // The two others and the target make the line.
        std::array<Vector2Int, 3> line{target, target, target};
        // The target keeps the first place, and up to two others overwrite the rest. With fewer,
        // the target stays doubled and the step test below fails.
        auto next = line.begin() + 1;
        for (const Match3ObjectData* other : _combinationObjects) {
            if (other != mover && next != line.end()) {
                *next++ = other->GridPosition();
            }
        }
        std::ranges::sort(line, [](Vector2Int a, Vector2Int b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
        const Vector2Int step = line[1] - line[0];
        // After the sort by x and then y, both gaps must be the same single step. Target (2, 0)
        // with others at (0, 0) and (1, 0) gives (1, 0) twice and passes; others at (0, 0) and (3,
        // 0) give (2, 0) first and fail.
        if (std::abs(step.x) + std::abs(step.y) == 1 && line[2] - line[1] == step) {
            return true;
        }
    }
    return false;
}

bool Match3SearchGemsCombinationSystem::CheckCombination(const Match3Combination& pattern, Match3ObjectData* anchor,
                                                         bool combine) {
    // On failure the list is left partly filled, so it may be read only after a true result.
    _combinationObjects.clear();
    const Match3Modification* color = anchor->GemColor();
    const auto& objects = Match3ObjectsCollection::Instance();
    for (const Vector2Int offset : pattern.Cells) {
        // The anchor is taken without a test, so callers check its lock themselves.
        if (offset == Vector2Int{0, 0}) {
            _combinationObjects.push_back(anchor);
            continue;
        }
        Match3ObjectData* candidate = objects.GetObjectWithGemModification(anchor->GridPosition() + offset, true);
        if (candidate == nullptr || candidate->IsLocked() ||
            candidate->HasModification<Match3MulticolorModification>() || color == nullptr ||
            candidate->GemColor() != color || _affectedObjects.Contains(candidate)) {
            return false;
        }
        _combinationObjects.push_back(candidate);
    }
    if (combine) {
        Combine(pattern, anchor);
    }
    return true;
}

void Match3SearchGemsCombinationSystem::Combine(const Match3Combination& pattern, Match3ObjectData* anchor) {
    for (Match3ObjectData* member : _combinationObjects) {
        _affectedObjects.Add(member);
    }
    // The special lands where the player's swapped gem went, while its landing is still to be reported.
    std::ranges::stable_sort(_combinationObjects, std::greater{}, &Match3ObjectData::ActivityIndex);
    const Match3ObjectData* first = _combinationObjects.front();
    // The sort puts the highest ActivityIndex first and keeps pattern order among equals. If that
    // gem was not swapped, the anchor's cell is used.
    const Vector2Int landing = first->IsSwapped ? first->GridPosition() : anchor->GridPosition();

    auto& signals = SignalsManager::Instance();
    for (Match3ObjectData* member : _combinationObjects) {
        // Without a modification every member breaks. With one, a member that is already more than
        // a plain gem still breaks, even on the landing cell, because this test comes first.
        if (pattern.Modification == nullptr || !member->ActiveModification()->IsExactly<Match3GemModification>()) {
            signals.Send(Match3BreakObjectSignal{.ObjectData = member});
        } else if (member->GridPosition() == landing) {
            // In a row of four plain gems at x 0 to 3 with the swapped one at x 2, that gem
            // receives the modification and the other three get its cell as their absorb position.
            member->AddModification(pattern.Modification);
            signals.Send(PlaySoundSignal{.AudioRecordId = _combineAudioRecordId});
        } else {
            member->SetAbsorbGridPosition(landing);
        }
    }
}

} // namespace Vesperlock::Match3::inline Systems
