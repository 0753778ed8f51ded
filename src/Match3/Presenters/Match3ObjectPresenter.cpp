/*
 * Shows one board object and plays its moves, landing, charging, shaking, selection and
 * destruction. Binding a record resets the pooled view and subscribes it to the record's changes,
 * while breaks, charges and blasts arrive as signals. Effects that must not overlap lock the
 * record and unlock it on completion, after checking that the view still shows that record. A
 * finished move is settled in OnLateUpdate, which marks the record dirty. Destroy reports and
 * removes the record, then Despawn returns the view to the cache, in that order, since Destroy
 * needs the bound data.
 */
#include "Match3/Presenters/Match3ObjectPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/Particles/ParticleSystem.h"
#include "General/Data/Audio/AudioRecordData.h"
#include "General/Data/GameSessionData.h"
#include "General/Extensions/KinetraBezierExtension.h"
#include "General/Presenters/Requests.h"
#include "General/Signals/SignalsManager.h"
#include "Match3/Data/Collections/Match3ObjectsCollection.h"
#include "Match3/Data/Match3SessionData.h"
#include "Match3/Match3Events.h"
#include "Match3/Presenters/Modifications/Match3ModificationPresenter.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Vesperlock::Match3::inline Presenters {
namespace {

constexpr float ShuffleDuration = 0.5F;
constexpr float SelectedScale = 0.6F;
constexpr float SelectedPulseDuration = 0.3F;
constexpr float LandingPunch = 0.2F;
/// A charge is carried a unit of the board in an eighth of a second.
constexpr float ChargeSecondsPerUnit = 0.125F;
constexpr float ShakeDuration = 0.3F;

} // namespace

void Match3ObjectPresenter::Describe(Engine::Schema<Match3ObjectPresenter>& schema) {
    using Self = Match3ObjectPresenter;
    schema.Field("chargeEffect", &Self::_chargeEffect);
    schema.Field("modifyEffect", &Self::_modifyEffect);
    schema.Field("modificationsPresenters", &Self::_modificationsPresenters);
    schema.Field("containerTransform", &Self::_containerTransform);
    schema.Field("subcontainerTransform", &Self::_subcontainerTransform);
    schema.Id<AudioRecordData>("addModificationAudioRecordId", &Self::_addModificationAudioRecordId);
    schema.Id<AudioRecordData>("dropAudioRecordId", &Self::_dropAudioRecordId);
}

void Match3ObjectPresenter::OnEnable() {
    auto& signals = SignalsManager::Instance();
    // Every enabled view receives every one of these signals; the handlers pick out the ones that
    // concern their own record.
    signals.AddListener<&Match3ObjectPresenter::OnBreak>(this);
    signals.AddListener<&Match3ObjectPresenter::OnCharge>(this);
    signals.AddListener<&Match3ObjectPresenter::OnExplode>(this);
}

void Match3ObjectPresenter::OnDisable() {
    SignalsManager::Instance().RemoveListeners(this);
}

// Rows run down the screen, so y is negated: with cells of size 1, cell (2, 3) is at (2, -3). The
// view's own z is kept.
Vector3 Match3ObjectPresenter::CellPosition(Vector2Int cell) const {
    const Vector2 size = Match3SessionData::Current().CellSize;
    return {size.x * static_cast<float>(cell.x), -size.y * static_cast<float>(cell.y), Transform().LocalPosition().z};
}

// Prepares a pooled view for a new record. Tweens are killed before positions and scales are
// written, so that nothing left from the last use overwrites them. Unbinding leaves the record
// null, and there is nothing to set up.
void Match3ObjectPresenter::OnDataChanged() {
    Match3ObjectData* record = Data();
    if (record == nullptr) {
        return;
    }
    record->ActivityIndex = ++_activityIndex;
    // Otherwise Destroy could report the cell of the record shown before.
    _breakCell.reset();
    _chargeEffect->Stop();
    _chargeEffect->Clear();
    _chargeEffect->Transform().SetLocalPosition({0, 0, 0});
    Engine::Tweens::Kill(_chargeEffect->Transform());
    Engine::Tweens::Kill(Transform());
    Transform().SetLocalScale(1);
    Transform().SetLocalRotation(0);
    // A new view drops into its slot from one cell above.
    const Vector2 size = Match3SessionData::Current().CellSize;
    const Vector2Int cell = record->GridPosition();
    // With cells of size 1, an object for row 3 starts at y = -2 and drops to -3.
    Transform().SetLocalPosition({size.x * static_cast<float>(cell.x), size.y * (1 - static_cast<float>(cell.y)), 0});
    for (Engine::Transform* container : {_containerTransform.Get(), _subcontainerTransform.Get()}) {
        Engine::Tweens::Kill(*container);
        container->SetLocalPosition({0, 0, 0});
        container->SetLocalScale(1);
        container->SetLocalRotation(0);
    }
    ResetModificationsPresenters();
    RenderModifications();
    ActivateModificationPresenter();
    // Called directly, because the subscription comes after it; this starts the drop from the cell
    // above.
    OnGridPositionChanged();
    record->OnSelectedStateChanged.Add(this, [this] { OnSelectedStateChanged(); });
    record->OnGridPositionChanged.Add(this, [this] { OnGridPositionChanged(); });
    record->OnAbsorbGridPositionChanged.Add(this, [this] { OnAbsorbGridPositionChanged(); });
    record->OnModificationsChanged.Add(this, [this](bool added) { OnModificationsChanged(added); });
}

// Starts the move to the record's cell, along an arc after a shuffle and straight otherwise. A
// locked record is left alone, so a move doesn't start on top of another effect.
void Match3ObjectPresenter::OnGridPositionChanged() {
    Match3ObjectData* record = Data();
    if (record->IsLocked()) {
        return;
    }
    const Match3SessionData& session = Match3SessionData::Current();
    record->Lock();
    record->IsMovementComplete = false;
    _movementCompleteSkipFramesCount = 0;
    // Grows with each move until the object settles, so a long fall speeds up. With a drop speed
    // of 4 and a delta of 0.5, starting from 1, the first step takes 1 / (4 * 1.5), about 0.17 s,
    // and the second 1 / (4 * 2) = 0.125 s.
    _speedMultiplier += session.DropSpeedMultiplierDelta;
    const Vector3 target = CellPosition(record->GridPosition());
    Engine::Tween move;
    if (record->IsShuffle) {
        record->IsShuffle = false;
        const Vector3 from = Transform().LocalPosition();
        const Vector3 delta = target - from;
        // An arc that bulges to the left of the way.
        const Vector3 bend{from.x - delta.y / 2, from.y + delta.x / 2, from.z + delta.z / 2};
        move = KinetraBezierExtension::LocalMoveBezier(Transform(), target, bend, ShuffleDuration, false);
    } else {
        move = Engine::Tweens::LocalMove(Transform(), target, 1 / (session.DropSpeed * _speedMultiplier));
    }
    move.SetEase(Engine::Ease::Linear).OnComplete(this, [this, record] {
        if (Data() != record) {
            return;
        }
        record->Unlock();
        record->IsMovementComplete = true;
        // Makes OnLateUpdate let one pass go by before settling. If a further drop starts in
        // between, it clears IsMovementComplete, and the fall goes on without a landing and with
        // its gathered speed.
        _movementCompleteSkipFramesCount = 1;
        PlaySound(_dropAudioRecordId);
    });
}

// Settles an object whose move has ended and has not been followed by another.
void Match3ObjectPresenter::OnLateUpdate() {
    Match3ObjectData* record = Data();
    if (record == nullptr || !record->IsMovementComplete) {
        return;
    }
    // With a count of 1 the first pass returns and leaves 0; the next one goes on.
    if (_movementCompleteSkipFramesCount-- > 0) {
        return;
    }
    record->IsMovementComplete = false;
    _speedMultiplier = 1;
    // A swapped object didn't fall, so it skips the landing punch and is marked dirty at once.
    if (record->IsSwapped) {
        record->SetDirty(true);
        record->IsSwapped = false;
        return;
    }
    // Locked again for the punch, and marked dirty only when it ends, so the object is at rest by
    // then.
    record->Lock();
    Engine::Tweens::PunchPosition(*_containerTransform, {0, -LandingPunch, 0},
                                  1 / Match3SessionData::Current().DropSpeed, 2, 1)
        .OnComplete(this, [this, record] {
            if (Data() != record) {
                return;
            }
            record->Unlock();
            record->SetDirty(true);
        });
    // Raised as the punch starts, so listeners get a record that is still locked.
    Match3ObjectData::OnAnyObjectDropComplete().Raise(record);
}

// Slides the object into the cell that absorbs it and destroys it there. Its grid position doesn't
// change here, so without an earlier Break the destroyed event names the object's own cell, not
// the absorbing one.
void Match3ObjectPresenter::OnAbsorbGridPositionChanged() {
    Match3ObjectData* record = Data();
    const Match3SessionData& session = Match3SessionData::Current();
    record->Lock();
    _speedMultiplier += session.DropSpeedMultiplierDelta;
    Engine::Tweens::LocalMove(Transform(), CellPosition(record->AbsorbGridPosition()), 1 / session.DropSpeed)
        .SetEase(Engine::Ease::Linear)
        .OnComplete(this, [this, record] {
            if (Data() != record) {
                return;
            }
            record->Unlock();
            Destroy(true);
            Despawn();
        });
}

// True only for this view's own record, while it is unlocked and still in the collection.
bool Match3ObjectPresenter::IsAddressed(const Match3ObjectData* object) const {
    // A record destroyed by another effect stays bound to its view until the view's own effect is over.
    const Match3ObjectData* record = Data();
    return record != nullptr && record == object && !record->IsLocked() &&
           Match3ObjectsCollection::Instance().HasObject(Data());
}

// Flies the charge effect from the source cell to this object, then applies what the signal
// carries: a modification, a break or both.
void Match3ObjectPresenter::OnCharge(const Match3ChargeObjectSignal& signal) {
    Match3ObjectData* record = Data();
    if (!IsAddressed(signal.ObjectData)) {
        return;
    }
    record->Lock();
    const Vector3 at = Transform().LocalPosition();
    const Vector3 source = CellPosition(signal.GridPosition);
    // Where the source lies seen from the object; the charge comes along an arc bent a quarter turn either way.
    const Vector2 offset{source.x - at.x, source.y - at.y};
    const float turn = Engine::Random::Shared().Range(0.0F, 1.0F) - 0.5F >= 0 ? 1.0F : -1.0F;
    // The control point is the source offset plus half of it turned by 90 degrees. For offset (4,
    // 0) and turn 1 it is (4, 2), for turn -1 it is (4, -2).
    const Vector3 bend{offset.x - turn * offset.y / 2, offset.y + turn * offset.x / 2, at.z};
    Engine::Transform& charge = _chargeEffect->Transform();
    charge.SetLocalPosition({offset.x, offset.y, at.z});
    _chargeEffect->Play();
    // An offset of (4, 0) takes 0.5 s.
    const float duration = ChargeSecondsPerUnit * std::hypot(offset.x, offset.y);
    KinetraBezierExtension::LocalMoveBezier(charge, {0, 0, 0}, bend, duration)
        .SetEase(Engine::Ease::Linear)
        .OnComplete(this, [this, record, signal] {
            if (Data() != record) {
                return;
            }
            // Unlocked before the steps below, which take locks of their own.
            record->Unlock();
            record->IsCharged = true;
            // Added before the break, so Break plays the effect of whichever modification is
            // active after the addition.
            if (signal.Modification != nullptr) {
                record->AddModification(signal.Modification);
            }
            if (signal.Break) {
                Break();
            }
        });
}

// Pushes foreground objects within Power cells away from a blast. The record isn't locked, because
// only the picture shakes and the object can still move or break.
void Match3ObjectPresenter::OnExplode(const Match3ExplodeSignal& signal) {
    const Match3ObjectData* record = Data();
    if (record == nullptr || record->Layer != Match3Layer::Foreground) {
        return;
    }
    const Vector2Int cell = record->GridPosition();
    // The y difference is taken the other way round because rows run down while world y runs up.
    const Vector2 away{static_cast<float>(cell.x - signal.Position.x), static_cast<float>(signal.Position.y - cell.y)};
    const float distance = std::hypot(away.x, away.y);
    // The zero case leaves out the blast's own cell and keeps the division below from dividing by
    // zero.
    if (distance == 0 || distance > static_cast<float>(signal.Power)) {
        return;
    }
    // Thrown a unit from the blast for a neighbour, less the farther away.
    Engine::Tweens::Complete(*_subcontainerTransform);
    // Dividing by the squared distance leaves a push of length 1 / distance: two cells straight
    // up, (0, 2) / 4 gives (0, 0.5).
    const Vector2 push = away / (distance * distance);
    Engine::Tweens::PunchPosition(*_subcontainerTransform, {push.x, push.y, 0}, ShakeDuration, 2, 1)
        .SetEase(Engine::Ease::OutCubic)
        .OnComplete(this, [this] { _subcontainerTransform->SetLocalPosition({0, 0, 0}); });
}

void Match3ObjectPresenter::OnBreak(const Match3BreakObjectSignal& signal) {
    Match3ObjectData* record = Data();
    if (!IsAddressed(signal.ObjectData)) {
        return;
    }
    Break();
    record->IsSwapped = false;
}

// Hands the break to the presenter of the active modification, so the top one decides what
// happens: a chain only comes off, a bomb explodes.
void Match3ObjectPresenter::Break() {
    // Remembered for Destroy, which runs when the animation is over, so the destroyed event names
    // the cell where the break began.
    _breakCell = Data()->GridPosition();
    FindModificationPresenter(Data()->ActiveModification()).Break();
    if (_chargeEffect->IsPlaying()) {
        _chargeEffect->Stop();
    }
}

// Pulses the view while it is selected, between full size and 0.6, with 0.6 s for a full cycle.
void Match3ObjectPresenter::OnSelectedStateChanged() {
    Match3ObjectData* record = Data();
    record->ActivityIndex = ++_activityIndex;
    _selectedAnimationSequence.Kill();
    _selectedAnimationSequence = {};
    if (record->IsSelected()) {
        _selectedAnimationSequence =
            Engine::Tweens::Sequence(this)
                .Append(Engine::Tweens::Scale(Transform(), SelectedScale, SelectedPulseDuration))
                .Append(Engine::Tweens::Scale(Transform(), 1, SelectedPulseDuration))
                .SetLoops(-1);
    } else {
        // Killing the pulse can leave any scale between 0.6 and 1.
        Transform().SetLocalScale(1);
    }
}

// Redraws the object after a modification was added or removed. The session lock covers only this
// call, while the record lock of an addition lasts until the punch is over.
void Match3ObjectPresenter::OnModificationsChanged(bool isModificationAdded) {
    Match3ObjectData* record = Data();
    GameSessionData& session = GameSessionData::Current();
    session.Lock(Hash());
    if (isModificationAdded) {
        _modifyEffect->Play();
        record->Lock();
        Engine::Tweens::PunchScale(*_containerTransform, {1, 1, 1}, 1 / Match3SessionData::Current().DropSpeed, 2, 1)
            .OnComplete(this, [this, record] {
                if (Data() == record) {
                    record->Unlock();
                }
            });
        PlaySound(_addModificationAudioRecordId);
    }
    // All pictures are hidden first, because one whose modification was just removed would not be
    // touched by the drawing that follows.
    ResetModificationsPresenters();
    RenderModifications();
    ActivateModificationPresenter();
    session.Unlock(Hash());
}

void Match3ObjectPresenter::ResetModificationsPresenters() {
    for (const auto& presenter : _modificationsPresenters) {
        presenter->Reset();
    }
}

void Match3ObjectPresenter::RenderModifications() {
    Data()->GetModifications(_modifications);
    // The highest draws first, and one that covers the rest ends the drawing.
    for (auto modification = _modifications.rbegin(); modification != _modifications.rend(); ++modification) {
        if (FindModificationPresenter(*modification).Render()) {
            break;
        }
    }
}

void Match3ObjectPresenter::ActivateModificationPresenter() {
    // An object without modifications has no active one and nothing to activate.
    if (const Match3Modification* active = Data()->ActiveModification()) {
        FindModificationPresenter(active).Activate();
    }
}

// Returns the first presenter that accepts the modification, so the order of the list matters if
// two would. Throws when none does, null included, which shows a prefab that lacks a presenter.
Match3ModificationPresenter<>&
Match3ObjectPresenter::FindModificationPresenter(const Match3Modification* modification) const {
    for (const auto& presenter : _modificationsPresenters) {
        if (presenter->IsRepresentModification(modification)) {
            return *presenter;
        }
    }
    throw Engine::Error("Can't find presenter for modification: {0}'",
                        modification != nullptr ? modification->AssetName() : "none");
}

// Reports each modification as collected and takes the record out of the collection. The view
// stays bound, so callers follow up with Despawn.
void Match3ObjectPresenter::Destroy(bool sendNotification) {
    Match3ObjectData* record = Data();
    // The signals go out before the list is cleared, as they are built from it.
    for (const Match3Modification* modification : record->Modifications()) {
        SignalsManager::Instance().Send(Match3ModificationCollectedSignal{.Modification = modification});
    }
    record->ClearModifications();
    Match3ObjectsCollection::Instance().Delete(record, false);
    if (_chargeEffect->IsPlaying()) {
        _chargeEffect->Stop();
        _chargeEffect->Clear();
    }
    if (sendNotification) {
        // Without a Break, as for an absorbed object, the record's current cell is used.
        Match3Events::OnForegroundObjectDestroyed().Raise(_breakCell.value_or(record->GridPosition()));
    }
}

std::string Match3ObjectPresenter::ToString() const {
    const Match3ObjectData* record = Data();
    return fmt::format("IsLocked: {0}\nIsSelected: {1}\nHash: {2}", record != nullptr && record->IsLocked(),
                       record != nullptr && record->IsSelected(), Hash());
}

void Match3ObjectPresenter::Despawn() {
    Match3ObjectsCache::Instance().Despawn(*this);
}

// Stops the endless pulse and lets go of the record. After Destroy the record is already out of
// the collection; a view despawned without it has its record deleted here.
void Match3ObjectPresenter::OnDespawn() {
    _selectedAnimationSequence.Kill();
    _selectedAnimationSequence = {};
    if (Match3ObjectData* record = Data()) {
        Match3ObjectsCollection::Instance().Delete(record);
        // Tween callbacks still pending compare Data() with the record they captured, so unbinding
        // makes them return without acting.
        SetData(nullptr);
    }
}

} // namespace Vesperlock::Match3::inline Presenters
