/*
 * Draws the stripe over a gem and plays its blast along a row or a column. Break locks the session
 * and the record, then runs one tween sequence in which the gem swells and vanishes while the
 * stripe thickens, stretches and fades. When the stripe is fully stretched, BreakLine breaks the
 * cells on the line; at the end the session is unlocked and the object destroyed.
 */
#include "Match3/Presenters/Modifications/Match3StripeModificationPresenters.h"

#include "Engine/Render/Particles/ParticleSystem.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/Tweens.h"
#include "General/Data/Audio/AudioRecordData.h"
#include "General/Data/GameSessionData.h"
#include "General/Presenters/Requests.h"
#include "General/Signals/SignalsManager.h"
#include "Match3/Data/Match3SessionData.h"
#include "Match3/Presenters/Match3ObjectPresenter.h"
#include "Match3/Signals/Match3Signals.h"

namespace Vesperlock::Match3::inline Presenters::inline Modifications {
namespace {

constexpr float SwellDuration = 0.2F;
constexpr float SwellScale = 1.5F;
constexpr float VanishDuration = 0.2F;
constexpr float VanishScale = 0.1F;
constexpr float ThickenDuration = 0.1F;
constexpr float Thickness = 1.4F;
constexpr float RunDuration = 0.1F;
/// Long enough to cross any board from any of its cells.
constexpr float RunLength = 20;
// Equal to SwellDuration plus VanishDuration, so the stripe begins to fade when the gem has
// vanished. A change to either of those should be matched here.
constexpr float FadeStart = 0.4F;
constexpr float FadeDuration = 0.1F;
constexpr float StripeDepth = -1;
/// How far the stripe shakes the board, in cells.
constexpr int Power = 8;

} // namespace

template <class T>
void Match3StripeModificationPresenter<T>::Describe(Engine::Schema<Match3StripeModificationPresenter>& schema) {
    using Self = Match3StripeModificationPresenter;
    schema.template Base<Match3EffectModificationPresenter<T>>();
    schema.Field("gemRenderer", &Self::_gemRenderer);
    schema.Field("effectRenderer", &Self::_effectRenderer);
    schema.template Id<AudioRecordData>("breakAudioRecordId", &Self::_breakAudioRecordId);
}

// Maps a length and a width to x and y, so Break can serve both directions. StripeScale(20, 1)
// gives (20, 1, 1) for a horizontal stripe and (1, 20, 1) for a vertical one.
template <class T>
Vector3 Match3StripeModificationPresenter<T>::StripeScale(float along, float across) {
    return IsHorizontal ? Vector3{along, across, 1} : Vector3{across, along, 1};
}

// Touches only the stripe's own renderer; the gem renderer that Break animates is not reset here.
// Scale, colour and position of the stripe are put back by Render.
template <class T>
void Match3StripeModificationPresenter<T>::Reset() {
    Match3EffectModificationPresenter<T>::Reset();
    Engine::Tweens::Kill(_effectRenderer->Transform());
    Engine::Tweens::Kill(*_effectRenderer);
    _effectRenderer->SetEnabled(false);
}

// Undoes the stretching and fading of an earlier break before the stripe is shown again. It
// returns false because the stripe does not hide the gem beneath it.
template <class T>
bool Match3StripeModificationPresenter<T>::Render() {
    _effectRenderer->SetEnabled(true);
    _effectRenderer->SetColor(Engine::Color{});
    _effectRenderer->Transform().SetLocalScale(1);
    _effectRenderer->Transform().SetLocalPosition({0, 0, StripeDepth});
    return false;
}

template <class T>
void Match3StripeModificationPresenter<T>::Break() {
    // Keeps the session locked for the whole sequence; the closing callback unlocks it with the
    // same hash.
    GameSessionData::Current().Lock(this->Hash());
    this->Record()->Lock();
    Engine::Transform& gem = _gemRenderer->Transform();
    Engine::Transform& stripe = _effectRenderer->Transform();
    Match3ObjectData* record = this->Record();
    // In seconds: the gem swells from 0 to 0.2 while the stripe thickens until 0.1. At 0.2 the
    // particles start, the gem shrinks and fades until 0.4, and the stripe shoots out until 0.3,
    // when BreakLine runs. The stripe fades from 0.4 to 0.5, and then the last callback follows.
    Engine::Tweens::Sequence(this)
        .Append(Engine::Tweens::Scale(gem, SwellScale, SwellDuration)
                    .SetEase(Engine::Ease::Linear)
                    .OnComplete(this, [this] { this->Effect().Play(); }))
        .Join(Engine::Tweens::Scale(stripe, StripeScale(1, Thickness), ThickenDuration))
        .Insert(SwellDuration, Engine::Tweens::Scale(gem, VanishScale, VanishDuration))
        .Insert(SwellDuration, Engine::Tweens::Fade(*_gemRenderer, 0, VanishDuration))
        .Insert(SwellDuration, Engine::Tweens::Scale(stripe, StripeScale(RunLength, 1), RunDuration)
                                   .OnComplete(this, [this] { BreakLine(); }))
        .Insert(FadeStart, Engine::Tweens::Fade(*_effectRenderer, 0, FadeDuration))
        .AppendCallback(this, [this, record] {
            // Unlocked before the record is checked, so the session is released even when the view
            // has changed hands in the meantime.
            GameSessionData::Current().Unlock(this->Hash());
            if (this->Record() != record) {
                return;
            }
            this->ObjectPresenter().Destroy(true);
            this->AwaitEffect();
        });
    PlaySound(_breakAudioRecordId, FadeStart);
}

template <class T>
void Match3StripeModificationPresenter<T>::BreakLine() const {
    const Match3ObjectData* record = this->Record();
    // The view may have lost its record by the time the stripe is stretched; then there is no cell
    // to start from.
    if (record == nullptr) {
        return;
    }
    const Match3SessionData& session = Match3SessionData::Current();
    const Vector2Int at = record->GridPosition();
    const int length = IsHorizontal ? session.FieldRows : session.FieldColumns;
    for (int i = 0; i < length; ++i) {
        // The loop also passes the stripe's own cell, but BreakObject skips it there because Break
        // has locked the record. Other specials on the line get a break as well and can set off
        // blasts of their own.
        this->BreakObject(IsHorizontal ? Vector2Int{i, at.y} : Vector2Int{at.x, i});
    }
    SignalsManager::Instance().Send(Match3ExplodeSignal{.Position = at, .Power = Power});
}

// These two kinds are the ones the template is built for; the methods above are visible only in
// this file, so another direction would need its own line here.
template class Match3StripeModificationPresenter<Match3HorizontalModification>;
template class Match3StripeModificationPresenter<Match3VerticalModification>;

} // namespace Vesperlock::Match3::inline Presenters::inline Modifications
