/*
 * Plays the breaks of blockers. A chain drops away and frees its object, which stays on the board,
 * while an obstacle is destroyed along with its view. Obstacles listen for destroyed foreground
 * objects while enabled, and IsReachedFrom in the subclass decides whether the destroyed cell is
 * near enough. Both breaks keep the record locked during the animation and give up at the end if
 * the view has been bound to another record.
 */
#include "Match3/Presenters/Match3BlockerModificationPresenters.h"

#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/Tweens.h"
#include "General/Signals/SignalsManager.h"
#include "Match3/Data/Modifications/Match3Modifications.h"
#include "Match3/Match3Events.h"
#include "Match3/Presenters/Match3ObjectPresenter.h"
#include "Match3/Signals/Match3Signals.h"

namespace Vesperlock::Match3::inline Presenters {
namespace {

constexpr float ChainFallDuration = 0.7F;
constexpr float ChainFallDistance = 0.5F;
constexpr float ObstacleBreakDuration = 0.2F;

} // namespace

void Match3ChainModificationPresenter::Break() {
    Match3ObjectPresenter& object = Object();
    Match3ObjectData* record = object.Data();
    record->Lock();
    Engine::Tweens::Sequence(this)
        .Append(Engine::Tweens::LocalMove(Transform(), {0, -ChainFallDistance, 0}, ChainFallDuration))
        .Join(Engine::Tweens::Fade(Renderer(), 0, ChainFallDuration))
        .AppendCallback(this, [&object, record] {
            if (object.Data() != record) {
                return;
            }
            // Sent before the removal, because the signal needs the modification that is still on
            // the record.
            SignalsManager::Instance().Send(
                Match3ModificationCollectedSignal{.Modification = record->GetModification<Match3ChainModification>()});
            record->RemoveModification<Match3ChainModification>();
            // Unlocked first, then marked dirty, so the freed object is no longer locked when it
            // is looked at again.
            record->Unlock();
            record->SetDirty(true);
        });
}

void Match3ObstacleModificationPresenter::OnEnable() {
    Match3Events::OnForegroundObjectDestroyed().Add<&Match3ObstacleModificationPresenter::OnGemBreaked>(this);
}

void Match3ObstacleModificationPresenter::OnDisable() {
    Match3Events::OnForegroundObjectDestroyed().Remove<&Match3ObstacleModificationPresenter::OnGemBreaked>(this);
}

void Match3ObstacleModificationPresenter::OnGemBreaked(Vector2Int gridPosition) {
    // The offset runs from the destroyed cell to this one. For a rock at (3, 4), a gem destroyed
    // at (3, 5) gives (0, -1), a distance of 1, and breaks it; one at (2, 5) gives (1, -1), a
    // distance of 2, and does not.
    const Match3ObjectData* record = Object().Data();
    // One that is breaking already ignores the rest.
    if (record == nullptr || record->IsLocked() || record->ActiveModification() == nullptr ||
        !IsRepresentModification(record->ActiveModification()) ||
        !IsReachedFrom(record->GridPosition() - gridPosition)) {
        return;
    }
    Break();
}

void Match3ObstacleModificationPresenter::Break() {
    Match3ObjectPresenter& object = Object();
    Match3ObjectData* record = object.Data();
    record->Lock();
    Engine::Tweens::Sequence(this)
        .Append(Engine::Tweens::Scale(Transform(), 0.1F, ObstacleBreakDuration))
        .Join(Engine::Tweens::Fade(Renderer(), 0, ObstacleBreakDuration))
        .AppendCallback(this, [&object, record] {
            if (object.Data() != record) {
                return;
            }
            // False keeps the destroyed event from being raised, so a breaking obstacle doesn't
            // set off the obstacles next to it.
            object.Destroy(false);
            object.Despawn();
        });
}

} // namespace Vesperlock::Match3::inline Presenters
