/*
 * Slides a callout into place and out again, and works out where it fits on the screen. `SlideIn`
 * and `AreaAt` both take their spot from `WithinScreen`, so the area foretold matches the place
 * where the callout comes to rest. Both slides lock the session under the same `Hash()` and unlock
 * it when their tweens complete.
 */
#include "General/Presenters/Tutorials/TutorialCalloutPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "General/Data/GameSessionData.h"
#include "General/Managers/CamerasManager.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/TutorialSignals.h"

#include <algorithm>

namespace Vesperlock::inline General::inline Presenters {

void TutorialCalloutPresenter::Describe(Engine::Schema<TutorialCalloutPresenter>& schema) {
    schema.Field("popupTransform", &TutorialCalloutPresenter::_popupTransform);
}

void TutorialCalloutPresenter::OnWake() {
    _canvas.Attach(Owner());
}

void TutorialCalloutPresenter::OnEnable() {
    // A callout starts out hidden and stays so until `SlideIn` turns its canvas on.
    _canvas.SetOn(false);
    SignalsManager::Instance().AddListener<TutorialHideSignal, &TutorialCalloutPresenter::OnHide>(this);
}

void TutorialCalloutPresenter::OnDisable() {
    SignalsManager::Instance().RemoveListener<TutorialHideSignal, &TutorialCalloutPresenter::OnHide>(this);
}

void TutorialCalloutPresenter::SlideIn(Vector3 position, std::function<void()> onShown) {
    GameSessionData::Current().Lock(Hash());
    const Vector3 spot = WithinScreen(position);
    // Starts above the spot: for a spot at y = 2 it begins at 3 and comes down to 2, and `OnHide`
    // later takes it on to 1.
    _popupTransform->SetPosition(spot + Vector3(0, SlideDistance, 0));
    _canvas.SetOn(true);
    // Cleared before the tween starts, so that the fade runs from fully transparent.
    _canvas.Group().SetAlpha(0);
    Tweens::Sequence(this)
        .Append(Tweens::Move(*_popupTransform, spot, SlideDuration))
        .Join(Tweens::Fade(_canvas.Group(), 1, SlideDuration))
        .OnComplete(this, [this, onShown = std::move(onShown)] {
            // Unlocks first, so `onShown` already finds this lock gone. `onShown` must hold a
            // function, as it is called without a test.
            GameSessionData::Current().Unlock(Hash());
            onShown();
        });
}

void TutorialCalloutPresenter::OnHide() {
    GameSessionData::Current().Lock(Hash());
    Tweens::Sequence(this)
        .Append(
            Tweens::Move(*_popupTransform, _popupTransform->Position() - Vector3(0, SlideDistance, 0), SlideDuration))
        .Join(Tweens::Fade(_canvas.Group(), 0, SlideDuration))
        .OnComplete(this, [this] {
            // Switched off only after the fade, or the callout would vanish before it had slid
            // out.
            _canvas.SetOn(false);
            GameSessionData::Current().Unlock(Hash());
        });
}

Engine::Rect TutorialCalloutPresenter::AreaAt(Vector3 position) const {
    const Engine::Rect local = _popupTransform->Rect();
    const Vector3 origin = _popupTransform->Position();
    // Corners are taken relative to the current origin, so the result doesn't depend on where the
    // popup happens to be now.
    const Vector3 low = _popupTransform->ToWorld(Vector3(local.Min, 0)) - origin;
    const Vector3 high = _popupTransform->ToWorld(Vector3(local.Max(), 0)) - origin;
    return {.Min = Vector2(WithinScreen(position) + low), .Size = Vector2(high - low)};
}

Vector3 TutorialCalloutPresenter::WithinScreen(Vector3 position) const {
    const Engine::Rect view = CamerasManager::Instance().UICamera().View();
    const Engine::Rect local = _popupTransform->Rect();
    const Vector2 origin(_popupTransform->Position());
    // How far the callout reaches from its origin to the left and down, and below that to the
    // right and up. The two differ when the origin isn't in the middle.
    const Vector2 below = origin - Vector2(_popupTransform->ToWorld(Vector3(local.Min, 0)));
    const Vector2 above = Vector2(_popupTransform->ToWorld(Vector3(local.Max(), 0))) - origin;
    const auto clamp = [](float value, float low, float high) {
        // `std::clamp` is undefined when low exceeds high, which happens when the callout is
        // larger than the space left. The low bound then wins, which keeps the left or bottom
        // margin.
        return low <= high ? std::clamp(value, low, high) : low;
    };
    // For a view from -8 to 8 and a callout reaching 2 to either side, x may run from -5.4 to 5.4,
    // so a request for 7 ends at 5.4.
    const Vector2 low = view.Min + below + Vector2(ScreenMargin);
    const Vector2 high = view.Max() - above - Vector2(ScreenMargin);
    return {clamp(position.x, low.x, high.x), clamp(position.y, low.y, high.y), position.z};
}

} // namespace Vesperlock::inline General::inline Presenters
