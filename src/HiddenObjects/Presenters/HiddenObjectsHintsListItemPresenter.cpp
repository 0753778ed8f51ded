/*
 * Fades a slot in and out and ties its being free to its data. Hide keeps the data until the fade
 * has ended, so the slot cannot be taken while the found object is still shown.
 */
#include "HiddenObjects/Presenters/HiddenObjectsHintsListItemPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "HiddenObjects/Data/HiddenObjectData.h"

namespace Vesperlock::HiddenObjects::inline Presenters {
namespace {

/// The found object's slot stays a moment, so the flight has somewhere to land.
constexpr float LingerDuration = 1;

} // namespace

void HiddenObjectsHintsListItemPresenter::Describe(Engine::Schema<HiddenObjectsHintsListItemPresenter>& schema) {
    using Self = HiddenObjectsHintsListItemPresenter;
    schema.Field("canvasGroup", &Self::_canvasGroup);
    schema.Field("fadeDuration", &Self::_fadeDuration).AtLeast(0);
    schema.Field("centerPointTransform", &Self::_centerPointTransform);
}

void HiddenObjectsHintsListItemPresenter::Show() {
    _canvasGroup->SetAlpha(0);
    _canvasGroup->Owner().SetActive(true);
    Tweens::Fade(*_canvasGroup, 1, _fadeDuration);
}

void HiddenObjectsHintsListItemPresenter::Hide() {
    // Full at once, even if the fade in was still running. With a fade of 0.5 the slot is free 1.5
    // seconds later.
    _canvasGroup->SetAlpha(1);
    _canvasGroup->Owner().SetActive(true);
    Tweens::Fade(*_canvasGroup, 0, _fadeDuration).SetDelay(LingerDuration).OnComplete(this, [this] {
        _canvasGroup->Owner().SetActive(false);
        SetData(nullptr);
        // Released here because OnDataChanged does nothing for null data.
        _tutorialPointData.Release();
    });
}

void HiddenObjectsHintsListItemPresenter::OnDataChanged() {
    if (HiddenObjectData* data = Data()) {
        // Read once, when the data is set, so the slot must already be in its place.
        data->HintPosition = _centerPointTransform->Position();
        _tutorialPointData.Register(data->Name() + ".Hint", *_centerPointTransform);
    }
}

} // namespace Vesperlock::HiddenObjects::inline Presenters
