/*
 * Fades the loading screen in when a location starts to load and out when it has loaded. One flag
 * spans the whole showing, so a begin signal while the screen is up, or a complete signal while it
 * is down, changes nothing.
 */
#include "General/Presenters/Loading/LoadingScreenPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "General/Signals/Locations/LocationSignals.h"
#include "General/Signals/SignalsManager.h"

namespace Vesperlock::inline General::inline Presenters::inline UI {

namespace {

constexpr float FadeDuration = 0.5f;

} // namespace

void LoadingScreenPresenter::Describe(Engine::Schema<LoadingScreenPresenter>& schema) {
    schema.Field("canvasGroup", &LoadingScreenPresenter::_canvasGroup);
}

void LoadingScreenPresenter::OnWake() {
    auto& signals = SignalsManager::Instance();
    signals.AddListener<BeginLocationLoadingSignal, &LoadingScreenPresenter::OnBeginLocationLoading>(this);
    signals.AddListener<CompleteLocationLoadingSignal, &LoadingScreenPresenter::OnCompleteLocationLoading>(this);
}

void LoadingScreenPresenter::OnBeginLocationLoading() {
    // The flag starts as true, so a begin signal during the first showing doesn't drop the alpha
    // to 0 and uncover the game.
    if (_visible) {
        return;
    }
    _visible = true;
    Show();
    _canvasGroup->SetAlpha(0);
    Tweens::Fade(*_canvasGroup, 1, FadeDuration);
}

void LoadingScreenPresenter::OnCompleteLocationLoading() {
    if (!_visible) {
        return;
    }
    // Hiding waits for the fade to end, as hiding at once would cut it off.
    Tweens::Fade(*_canvasGroup, 0, FadeDuration).OnComplete(this, [this] {
        Hide();
        _visible = false;
    });
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI
