/*
 * Slides a message in from below, holds the game while it is up and slides it out upwards when the
 * hide signal comes. Showing takes the session's lock, input lock and pause under this presenter's
 * hash; the end of the slide in returns the first two, and the end of the slide out returns all
 * three. The signals are listened to only once the game has loaded. In between, OnLateUpdate
 * switches the canvas off while a dialog is open.
 */
#include "General/Presenters/UI/Overlays/MessagePopupPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Text/Label.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "General/Data/GameSessionData.h"
#include "General/Presenters/UI/Dialogs/DialogPresenter.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"

#include <algorithm>

namespace Vesperlock::inline General::inline Presenters::inline UI {
namespace {

constexpr float SlideDistance = 100;

// Takes all three holds under one key, so the completion callbacks must release them with the same
// hash.
void HoldSession(int hash) {
    GameSessionData& session = GameSessionData::Current();
    session.Lock(hash);
    session.LockInput(hash);
    session.Pause(hash);
}

// A popup larger than its room gives low > high, for which std::clamp is undefined; the midpoint
// centres it instead. Low 30 and high -10 give 10.
float ClampWithin(float value, float low, float high) {
    return low <= high ? std::clamp(value, low, high) : (low + high) / 2;
}

} // namespace

void MessagePopupPresenter::Describe(Engine::Schema<MessagePopupPresenter>& schema) {
    using Self = MessagePopupPresenter;
    schema.Field("popupTransform", &Self::_popupTransform);
    schema.Field("animationDuration", &Self::_animationDuration).AtLeast(0);
    schema.Field("messageLabel", &Self::_messageLabel);
    schema.Field("titleLabel", &Self::_titleLabel);
    schema.Field("continueButton", &Self::_continueButton);
    schema.Action("Hide", &Self::Hide);
}

// Only sends the signal; the slide out starts in OnHideMessagePopup.
void MessagePopupPresenter::Hide() const {
    SignalsManager::Instance().Send(HideMessagePopupSignal{});
}

void MessagePopupPresenter::OnWake() {
    _canvas.Attach(Owner());
    SignalsManager::Instance().AddListener<GameLoadedSignal, &MessagePopupPresenter::OnGameLoaded>(this);
}

void MessagePopupPresenter::OnDisable() {
    SignalsManager::Instance().RemoveListeners(this);
}

void MessagePopupPresenter::OnGameLoaded() {
    SignalsManager::Instance().AddListener<&MessagePopupPresenter::OnShowMessagePopup>(this);
    SignalsManager::Instance().AddListener<HideMessagePopupSignal, &MessagePopupPresenter::OnHideMessagePopup>(this);
}

void MessagePopupPresenter::OnLateUpdate() {
    // A message that waits for the player to go somewhere lets them: a dialog they open meanwhile is not covered by
    // it, and it comes back when the dialogs are closed.
    if (_isShown) {
        _canvas.SetOn(!DialogPresenter::HasAnyDialogOpened());
    }
}

void MessagePopupPresenter::OnShowMessagePopup(const ShowMessagePopupSignal& signal) {
    _isShown = true;
    HoldSession(Hash());
    _titleLabel->SetText(Engine::Localization::Translate(signal.TitleTranslationKey));
    _messageLabel->SetText(Engine::Localization::Translate(signal.MessageTranslationKey));
    // Set before RestingPosition is asked for, since the pivot moves the popup's rectangle.
    _popupTransform->SetPivot(signal.Pivot);
    _continueButton->SetActive(signal.ShowContinueButton);
    _canvas.SetOn(true);
    _canvas.Group().SetAlpha(0);
    const Vector2 rest = RestingPosition();
    _popupTransform->SetAnchoredPosition(rest - Vector2(0, SlideDistance));
    Tweens::Sequence(this)
        .Append(Tweens::AnchoredMove(*_popupTransform, rest, _animationDuration))
        .Join(Tweens::Fade(_canvas.Group(), 1, _animationDuration))
        .OnComplete(this, [this] {
            // The pause stays until the popup is hidden, while input comes back so that the player
            // can act on the message.
            GameSessionData::Current().Unlock(Hash());
            GameSessionData::Current().UnlockInput(Hash());
        });
}

// Finds the offsets that keep each edge inside the parent and takes the one nearest 0. With a room
// from -500 to 500, an origin of 300 and a popup from 0 to 400, low is -800 and high -200, so it
// rests at -200 with its right edge at 500.
Vector2 MessagePopupPresenter::RestingPosition() const {
    const Engine::Rect room = Engine::RectTransform::Of(*_popupTransform->Owner().Parent()).Rect();
    const Engine::Rect own = _popupTransform->Rect();
    // Where the pivot alone would put the popup's corners, with the popup at its anchors.
    const Vector2 origin = Vector2(_popupTransform->LocalPosition()) - _popupTransform->AnchoredPosition();
    const Vector2 low = room.Min - (origin + own.Min);
    const Vector2 high = room.Max() - (origin + own.Max());
    return {ClampWithin(0, low.x, high.x), ClampWithin(0, low.y, high.y)};
}

void MessagePopupPresenter::OnHideMessagePopup() {
    _isShown = false;
    // The lock and the input lock were returned after the slide in, so they are taken again for
    // the slide out.
    HoldSession(Hash());
    Tweens::Sequence(this)
        .Append(
            Tweens::AnchoredMove(*_popupTransform, RestingPosition() + Vector2(0, SlideDistance), _animationDuration))
        .Join(Tweens::Fade(_canvas.Group(), 0, _animationDuration))
        .OnComplete(this, [this] {
            GameSessionData& session = GameSessionData::Current();
            session.Unlock(Hash());
            session.UnlockInput(Hash());
            session.Resume(Hash());
            // Switched off only after the fade, or the slide out would not be seen.
            _canvas.SetOn(false);
            _continueButton->SetActive(false);
        });
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI
