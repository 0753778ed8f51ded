/*
 * Draws a rock and breaks it when a foreground object close by is destroyed. The event handler
 * measures the distance from the destroyed cell and calls Break, which swells the rock, swaps it
 * for particles and leaves the despawn to the base class.
 */
#include "Match3/Presenters/Modifications/Match3RockModificationPresenter.h"

#include "Engine/Render/Particles/ParticleSystem.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/Tweens.h"
#include "General/Data/Audio/AudioRecordData.h"
#include "General/Presenters/Requests.h"
#include "Match3/Match3Events.h"
#include "Match3/Presenters/Match3ObjectPresenter.h"

#include <cmath>

namespace Vesperlock::Match3::inline Presenters::inline Modifications {
namespace {

constexpr float SwellDuration = 0.1F;
constexpr float SwellScale = 1.1F;
/// Its own cell and its four sides; the diagonals, at 1.41, are too far.
constexpr float Reach = 1.1F;

} // namespace

void Match3RockModificationPresenter::Describe(Engine::Schema<Match3RockModificationPresenter>& schema) {
    using Self = Match3RockModificationPresenter;
    schema.Base<Match3EffectModificationPresenter<Match3RockModification>>();
    schema.Field("renderer", &Self::_renderer);
    schema.Id<AudioRecordData>("breakAudioRecordId", &Self::_breakAudioRecordId);
}

// Added and removed with the view's enabling, so only views in use react to the event.
void Match3RockModificationPresenter::OnEnable() {
    Match3Events::OnForegroundObjectDestroyed().Add<&Match3RockModificationPresenter::OnGemBreaked>(this);
}

void Match3RockModificationPresenter::OnDisable() {
    Match3Events::OnForegroundObjectDestroyed().Remove<&Match3RockModificationPresenter::OnGemBreaked>(this);
}

// The base Reset must run too, as it ends any wait for the effect left from the last use.
void Match3RockModificationPresenter::Reset() {
    Match3EffectModificationPresenter::Reset();
    ResetRenderer(*_renderer);
    _renderer->SetSprite(nullptr);
}

bool Match3RockModificationPresenter::Render() {
    _renderer->SetEnabled(true);
    _renderer->SetSprite(Record()->GetModification<Match3RockModification>()->Sprite());
    return true;
}

void Match3RockModificationPresenter::OnGemBreaked(Vector2Int gridPosition) {
    // The first test also covers a null record; the second keeps a rock that is already breaking
    // from starting again.
    if (!IsActiveModification() || Record()->IsLocked()) {
        return;
    }
    const Vector2Int offset = Record()->GridPosition() - gridPosition;
    // For a rock at (3, 4), a gem destroyed at (3, 5) gives the offset (0, -1) and the distance 1,
    // which breaks it. One at (5, 4) is 2 away and does nothing.
    if (std::hypot(static_cast<float>(offset.x), static_cast<float>(offset.y)) <= Reach) {
        Break();
    }
}

void Match3RockModificationPresenter::Break() {
    Match3ObjectData* record = Record();
    // The lock lasts through the swelling, when the record still exists and other events can
    // arrive.
    record->Lock();
    Engine::Tweens::Scale(_renderer->Transform(), SwellScale, SwellDuration)
        .SetEase(Engine::Ease::Linear)
        .OnComplete(this, [this, record] {
            if (Record() != record) {
                return;
            }
            // The effect must be playing before AwaitEffect is called, or the next late update
            // would take it as finished and despawn the view too early.
            Effect().Play();
            _renderer->SetEnabled(false);
            ObjectPresenter().Destroy(false);
            AwaitEffect();
        });
    PlaySound(_breakAudioRecordId);
}

} // namespace Vesperlock::Match3::inline Presenters::inline Modifications
