/*
 * Makes a picture cover its canvas whatever the window's shape, and zooms it as loading advances.
 * The size is set on waking and again in each late update, while the zoom follows the session's
 * progress, both from its change event and from the late update. The event is given this object on
 * enabling and must lose it again on disabling, so the two calls have to stay paired.
 */
#include "General/Presenters/Loading/LoadingScreenBackgroundPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "General/Data/GameSessionData.h"

#include <algorithm>

namespace Vesperlock::inline General::inline Presenters::inline UI {

void LoadingScreenBackgroundPresenter::Describe(Engine::Schema<LoadingScreenBackgroundPresenter>& schema) {
    schema.Field("canvas", &LoadingScreenBackgroundPresenter::_canvas);
    schema.Field("rectTransform", &LoadingScreenBackgroundPresenter::_rectTransform);
    schema.Field("backgroundImage", &LoadingScreenBackgroundPresenter::_backgroundImage).Optional();
    // CoverCanvas divides by this value, so it has to stay above zero.
    schema.Field("designAspect", &LoadingScreenBackgroundPresenter::_designAspect).AtLeast(0.01);
    schema.Field("fromScale", &LoadingScreenBackgroundPresenter::_fromScale);
}

void LoadingScreenBackgroundPresenter::OnWake() {
    CoverCanvas();
    _rectTransform->SetLocalScale(_fromScale);
}

void LoadingScreenBackgroundPresenter::OnEnable() {
    GameSessionData::Current().OnLoadingProgressChanged.Add<&LoadingScreenBackgroundPresenter::UpdateScale>(this);
}

void LoadingScreenBackgroundPresenter::OnDisable() {
    GameSessionData::Current().OnLoadingProgressChanged.Remove<&LoadingScreenBackgroundPresenter::UpdateScale>(this);
}

void LoadingScreenBackgroundPresenter::OnLateUpdate() {
    // The window may have been resized.
    CoverCanvas();
    UpdateScale();
}

void LoadingScreenBackgroundPresenter::CoverCanvas() const {
    const Vector2 canvas = _canvas->PixelSize() / _canvas->ScaleFactor();
    // One side is matched and the other may overflow, so no gap shows. At aspect 1.5 a 2000 by
    // 1000 canvas gives about 2000 by 1333, and a 1000 by 1000 canvas gives 1500 by 1000.
    const bool canvasIsWider = canvas.x >= canvas.y * _designAspect;
    _rectTransform->SetSizeDelta(canvasIsWider ? Vector2(canvas.x, canvas.x / _designAspect)
                                               : Vector2(canvas.y * _designAspect, canvas.y));
}

void LoadingScreenBackgroundPresenter::UpdateScale() const {
    // A progress outside 0 to 1 would carry the zoom past one of its ends.
    const float progress = std::clamp(GameSessionData::Current().LoadingProgress(), 0.0f, 1.0f);
    _rectTransform->SetLocalScale(Engine::Lerp(_fromScale, Vector3(1), progress) / _canvas->ScaleFactor());
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI
