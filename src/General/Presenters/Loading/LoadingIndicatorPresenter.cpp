/*
 * Shows loading progress as the width of a mask, then fades the whole indicator out once the game
 * has loaded. The progress event carries no value, so its handler reads the figure back from
 * GameSessionData. GameLoadedSignal starts the fade whatever the bar shows at that moment.
 */
#include "General/Presenters/Loading/LoadingIndicatorPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "General/Data/GameSessionData.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/SignalsManager.h"

namespace Vesperlock::inline General::inline Presenters::inline UI {

namespace {

// The delay comes before the fade and adds to it: 2 + 0.3 makes 2.3 from the signal to Hide.
constexpr float FadeDelay = 2;
constexpr float FadeDuration = 0.3f;

} // namespace

void LoadingIndicatorPresenter::Describe(Engine::Schema<LoadingIndicatorPresenter>& schema) {
    // Without a mask ShowProgress does nothing, while the fade at the end still runs.
    schema.Field("maskTransform", &LoadingIndicatorPresenter::_maskTransform).Optional();
    schema.Field("maxWidth", &LoadingIndicatorPresenter::_maxWidth).AtLeast(0);
    schema.Field("indicatorImage", &LoadingIndicatorPresenter::_indicatorImage).Optional();
}

void LoadingIndicatorPresenter::OnWake() {
    // Empties the bar first, so that the width laid out in the scene is not taken for progress.
    ShowProgress(0);
    GameSessionData::Current().OnLoadingProgressChanged.Add<&LoadingIndicatorPresenter::OnLoadingProgressChanged>(this);
    SignalsManager::Instance().AddListener<GameLoadedSignal, &LoadingIndicatorPresenter::OnGameLoaded>(this);
}

void LoadingIndicatorPresenter::OnLoadingProgressChanged() const {
    ShowProgress(GameSessionData::Current().LoadingProgress());
}

void LoadingIndicatorPresenter::OnGameLoaded() {
    auto& group = Owner().GetComponent<Engine::CanvasGroup>();
    Tweens::Fade(group, 0, FadeDuration).SetDelay(FadeDelay).OnComplete(this, [this] { Hide(); });
}

void LoadingIndicatorPresenter::ShowProgress(float progress) const {
    if (_maskTransform) {
        // Only the width changes: a _maxWidth of 400 at progress 0.25 gives 100. Nothing is
        // clamped here, so progress above 1 would overrun the full width.
        _maskTransform->SetSizeDelta({_maxWidth * progress, _maskTransform->SizeDelta().y});
    }
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI
