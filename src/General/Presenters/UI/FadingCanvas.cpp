/*
 * Holds the canvas, hit tester and group of one object, and switches the first two together while
 * leaving the fading to users of Group().
 */
#include "General/Presenters/UI/FadingCanvas.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/CanvasHitTester.h"

namespace Vesperlock::inline General::inline Presenters::inline UI {

void FadingCanvas::Attach(const Engine::SceneObject& object) {
    _canvas = &object.GetComponent<Engine::Canvas>();
    _graphicRaycaster = object.FindComponent<Engine::CanvasHitTester>();
    _canvasGroup = object.FindComponent<Engine::CanvasGroup>();
    SetOn(false);
    // Where there is a group, it starts transparent, ready to be faded in.
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(0);
    }
}

bool FadingCanvas::IsOn() const {
    // Reads as closed before Attach.
    return _canvas && _canvas->IsEnabled();
}

void FadingCanvas::SetOn(bool on) const {
    if (_canvas) {
        _canvas->SetEnabled(on);
    }
    if (_graphicRaycaster) {
        _graphicRaycaster->SetEnabled(on);
    }
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI
