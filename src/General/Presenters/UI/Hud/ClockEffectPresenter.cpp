/*
 * Plays a short clock animation when a UseBoosterSignal carries the configured booster id. Reset
 * sets the resting state, hidden at scale 0 and full alpha, from which the tweens start and to
 * which the finished sequence returns. Listening lasts from OnEnable to OnDisable.
 */
#include "General/Presenters/UI/Hud/ClockEffectPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "General/Data/Audio/AudioRecordData.h"
#include "General/Data/BoosterData.h"
#include "General/Presenters/Requests.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/SignalsManager.h"

namespace Vesperlock::inline General::inline Presenters::inline UI {

void ClockEffectPresenter::Describe(Engine::Schema<ClockEffectPresenter>& schema) {
    using Self = ClockEffectPresenter;
    schema.Id<BoosterData>("extraTimeBoosterId", &Self::_extraTimeBoosterId);
    schema.Field("bodyCanvasGroup", &Self::_bodyCanvasGroup);
    schema.Field("bodyTransform", &Self::_bodyTransform);
    schema.Field("arrowTransform", &Self::_arrowTransform);
    schema.Field("finalClockScale", &Self::_finalClockScale);
    schema.Field("animationDuration", &Self::_animationDuration).AtLeast(0);
    schema.Id<AudioRecordData>("effectAudioRecordId", &Self::_effectAudioRecordId);
}

void ClockEffectPresenter::OnEnable() {
    SignalsManager::Instance().AddListener<&ClockEffectPresenter::OnUseBooster>(this);
    // Clears what an earlier run may have left half way.
    Reset();
}

void ClockEffectPresenter::OnDisable() {
    SignalsManager::Instance().RemoveListeners(this);
}

void ClockEffectPresenter::OnUseBooster(const UseBoosterSignal& signal) {
    // The signal is sent for other boosters too.
    if (signal.BoosterId != _extraTimeBoosterId) {
        return;
    }
    // A second use starts the effect afresh.
    Tweens::Complete(*this);
    // This has to follow the completion above, since the old sequence ends in Reset, which would
    // hide the body again.
    _bodyTransform->Owner().SetActive(true);
    // With a duration of 1, the body grows and the hand makes two full turns over the whole
    // second, while the fade runs from 0.5 to 1.
    const float half = _animationDuration / 2;
    Tweens::Sequence(this)
        .Append(Tweens::Scale(*_bodyTransform, _finalClockScale, _animationDuration))
        .Join(Tweens::Rotate(*_arrowTransform, {0, 0, 720}, _animationDuration))
        .Insert(half, Tweens::Fade(*_bodyCanvasGroup, 0, half))
        .OnComplete(this, [this] { Reset(); });
    PlaySound(_effectAudioRecordId);
}

void ClockEffectPresenter::Reset() const {
    _bodyTransform->Owner().SetActive(false);
    _bodyTransform->SetLocalScale(0);
    _arrowTransform->SetLocalRotation(0);
    _bodyCanvasGroup->SetAlpha(1);
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI
