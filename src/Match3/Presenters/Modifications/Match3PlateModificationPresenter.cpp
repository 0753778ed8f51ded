/*
 * Draws a plate and breaks it when the foreground object on its cell is destroyed. While enabled
 * it listens to the destroyed event; OnGemBreaked picks out its own cell and calls Break, which
 * plays a short tween and then removes the object and the view.
 */
#include "Match3/Presenters/Modifications/Match3PlateModificationPresenter.h"

#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/Tweens.h"
#include "Match3/Match3Events.h"
#include "Match3/Presenters/Match3ObjectPresenter.h"

namespace Vesperlock::Match3::inline Presenters::inline Modifications {
namespace {

constexpr float BreakDuration = 0.2F;
constexpr float BreakScale = 0.1F;
constexpr float BreakTurn = 45;

} // namespace

void Match3PlateModificationPresenter::Describe(Engine::Schema<Match3PlateModificationPresenter>& schema) {
    schema.Field("renderer", &Match3PlateModificationPresenter::_renderer);
}

// Pairs with OnDisable. A view that is switched off, as one in the pool is, hears no events.
void Match3PlateModificationPresenter::OnEnable() {
    Match3Events::OnForegroundObjectDestroyed().Add<&Match3PlateModificationPresenter::OnGemBreaked>(this);
}

void Match3PlateModificationPresenter::OnDisable() {
    Match3Events::OnForegroundObjectDestroyed().Remove<&Match3PlateModificationPresenter::OnGemBreaked>(this);
}

void Match3PlateModificationPresenter::Reset() {
    ResetRenderer(*_renderer);
    _renderer->SetSprite(nullptr);
}

// The record must carry a plate modification, as the result is used without a null check.
bool Match3PlateModificationPresenter::Render() {
    _renderer->SetEnabled(true);
    _renderer->SetSprite(Record()->GetModification<Match3PlateModification>()->Sprite());
    return true;
}

void Match3PlateModificationPresenter::OnGemBreaked(Vector2Int gridPosition) {
    // A plate that is breaking already ignores the rest.
    if (IsActiveModification() && !Record()->IsLocked() && Record()->GridPosition() == gridPosition) {
        Break();
    }
}

void Match3PlateModificationPresenter::Break() {
    Match3ObjectData* record = Record();
    // Locked before the tween starts, so another event on this cell during the 0.2 seconds does
    // not start a second break.
    record->Lock();
    Engine::Transform& plate = _renderer->Transform();
    Engine::Tweens::Sequence(this)
        .Append(Engine::Tweens::Scale(plate, BreakScale, BreakDuration).SetEase(Engine::Ease::Linear))
        .Join(Engine::Tweens::Rotate(plate, {0, 0, BreakTurn}, BreakDuration).SetEase(Engine::Ease::Linear))
        .Join(Engine::Tweens::Fade(*_renderer, 0, BreakDuration))
        .AppendCallback(this, [this, record] {
            // The record is compared again because the view may have been reused while the tween
            // ran.
            if (Record() != record) {
                return;
            }
            ObjectPresenter().Destroy(false);
            // There is no particle effect to wait for, so the view goes back at once.
            ObjectPresenter().Despawn();
        });
}

} // namespace Vesperlock::Match3::inline Presenters::inline Modifications
