/*
 * Draws a plain gem and plays one of two endings when it breaks. Break locks the record and asks
 * the requirements for a goal of this gem's kind, then hands over to FlyToGoal or Pop. Both build
 * a tween sequence whose last callback destroys the object and calls AwaitEffect, after which the
 * base class returns the view to its pool.
 */
#include "Match3/Presenters/Modifications/Match3GemModificationPresenter.h"

#include "Engine/Content/Layers.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/Particles/ParticleSystem.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/Tweens.h"
#include "General/Data/Audio/AudioRecordData.h"
#include "General/Extensions/KinetraBezierExtension.h"
#include "General/Managers/CamerasManager.h"
#include "General/Presenters/Requests.h"
#include "Match3/Data/Collections/Match3RequirementsCollection.h"
#include "Match3/Presenters/Match3ObjectPresenter.h"

namespace Vesperlock::Match3::inline Presenters::inline Modifications {
namespace {

constexpr float FlightDuration = 1;
// The fade fills the rest of the flight, from 0.8 to 1 second, so the gem is gone just as it
// arrives.
constexpr float FlightFadeStart = 0.8F;
constexpr float PopDuration = 0.2F;
constexpr float PopScale = 0.1F;
constexpr float PopTurn = 45;
/// Where a flying gem's cell counts as free at once.
constexpr Vector2Int OffBoard{-1, 0};

} // namespace

void Match3GemModificationPresenter::Describe(Engine::Schema<Match3GemModificationPresenter>& schema) {
    using Self = Match3GemModificationPresenter;
    // The base adds the particle effect field, which Pop plays and the base class waits for.
    schema.Base<Match3EffectModificationPresenter<Match3GemModification>>();
    schema.Field("renderer", &Self::_renderer);
    schema.Field("normalLayer", &Self::_normalLayer);
    schema.Field("collectLayer", &Self::_collectLayer);
    schema.Id<AudioRecordData>("breakAudioRecordId", &Self::_breakAudioRecordId);
    schema.Id<AudioRecordData>("collectAudioRecordId", &Self::_collectAudioRecordId);
    schema.Id<AudioRecordData>("collectedAudioRecordId", &Self::_collectedAudioRecordId);
}

// The base Reset puts the waiting state back to idle, so a view that is reused does not despawn
// for its former gem. The layer is restored because FlyToGoal moves the gem to the overlay's
// layer.
void Match3GemModificationPresenter::Reset() {
    Match3EffectModificationPresenter::Reset();
    ResetRenderer(*_renderer);
    _renderer->SetSprite(nullptr);
    _renderer->Owner().SetLayer(_normalLayer);
}

// A record without a gem modification gets a null sprite, so nothing is drawn for it, yet the
// method still returns true.
bool Match3GemModificationPresenter::Render() {
    _renderer->SetEnabled(true);
    const auto* gem = Record()->GetModification<Match3GemModification>();
    _renderer->SetSprite(gem != nullptr ? gem->Sprite() : nullptr);
    return true;
}

void Match3GemModificationPresenter::Break() {
    Match3ObjectData* record = Record();
    // The lock must come before FlyToGoal, which moves the record off the board and relies on the
    // view staying where it is.
    record->Lock();
    const Match3RequirementData* goal = Match3RequirementsCollection::Instance().GetRequirementByModification(
        record->GetModification<Match3GemModification>());
    // A goal already below zero still takes gems.
    if (goal != nullptr && goal->Count() != 0) {
        FlyToGoal(*goal);
    } else {
        Pop();
    }
}

void Match3GemModificationPresenter::FlyToGoal(const Match3RequirementData& goal) {
    Match3ObjectData* record = Record();
    // The view does not follow, since the record is locked.
    record->SetGridPosition(OffBoard);
    const auto& cameras = CamerasManager::Instance();
    Engine::Transform& gem = _renderer->Transform();
    gem.Owner().SetLayer(_collectLayer);
    // The layer change hands the gem to another camera, so its scene position and its scale are
    // converted to overlay space. Without this it would jump or change size at take-off.
    const Vector3 start = cameras.ConvertFromSceneToOverlaySpace(gem.Position());
    gem.SetPosition(start);
    gem.SetLocalScale(cameras.Overlay2SceneScale());
    // Moves the curve's control point one unit up or down from the start, so that gems flying to
    // the same goal do not all take the same path.
    const float bend = Engine::Random::Shared().Range(-1, 1) == -1 ? -1.0F : 1.0F;
    Engine::Tweens::Sequence(this)
        .Append(KinetraBezierExtension::MoveBezier(gem, goal.Position, start + Vector3{0, bend, 0}, FlightDuration)
                    .SetEase(Engine::Ease::Linear))
        .Insert(FlightFadeStart,
                Engine::Tweens::Fade(*_renderer, 0, FlightDuration - FlightFadeStart).SetEase(Engine::Ease::Linear))
        .AppendCallback(this, [this, record] {
            // The view may have been given another record, or none, during the flight. Its new gem
            // must not be destroyed in place of the old one.
            if (Record() != record) {
                return;
            }
            ObjectPresenter().Destroy(true);
            // This path starts no particle effect. With none playing, the next late update ends
            // the wait and the one after it despawns the view.
            AwaitEffect();
        });
    PlaySound(_collectAudioRecordId);
    PlaySound(_collectedAudioRecordId, FlightFadeStart);
}

// Shrinks, turns and fades the gem together over 0.2 seconds. The particles start with the
// shrinking, so they are normally still playing when the callback begins to wait for them.
void Match3GemModificationPresenter::Pop() {
    Match3ObjectData* record = Record();
    Engine::Transform& gem = _renderer->Transform();
    Engine::Tweens::Sequence(this)
        .Append(Engine::Tweens::Scale(gem, PopScale, PopDuration)
                    .SetEase(Engine::Ease::Linear)
                    .OnStart(this, [this] { Effect().Play(); }))
        .Join(Engine::Tweens::Rotate(gem, {0, 0, PopTurn}, PopDuration).SetEase(Engine::Ease::Linear))
        .Join(Engine::Tweens::Fade(*_renderer, 0, PopDuration))
        .AppendCallback(this, [this, record] {
            if (Record() != record) {
                return;
            }
            ObjectPresenter().Destroy(true);
            AwaitEffect();
        });
    PlaySound(_breakAudioRecordId);
}

} // namespace Vesperlock::Match3::inline Presenters::inline Modifications
