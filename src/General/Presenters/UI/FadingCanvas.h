#pragma once

#include "Engine/Core/Handle.h"

namespace Vesperlock::Engine {
class Canvas;
class CanvasGroup;
class CanvasHitTester;
class SceneObject;
} // namespace Vesperlock::Engine

namespace Vesperlock::inline General::inline Presenters::inline UI {

/// The canvas, hit tester and group of a dialog or a popup, which stays active while it is closed.
class FadingCanvas {
public:
    /// Takes them from the object and closes the canvas. Only the canvas must be there.
    void Attach(const Engine::SceneObject& object);

    bool IsOn() const;
    /// Switches the drawing and the touches together.
    void SetOn(bool on) const;
    Engine::CanvasGroup& Group() const { return *_canvasGroup; }

private:
    Engine::Handle<Engine::Canvas> _canvas;
    Engine::Handle<Engine::CanvasHitTester> _graphicRaycaster;
    Engine::Handle<Engine::CanvasGroup> _canvasGroup;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI
