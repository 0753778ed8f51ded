/*
 * Turns the screen's safe area into anchors, which are fractions of the parent rectangle.
 */
#include "General/Presenters/Helpers/CanvasHelper.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Screen.h"
#include "Engine/UI/Canvas.h"

namespace Vesperlock {

void CanvasHelper::ManualRun() const {
    auto* rect = dynamic_cast<Engine::RectTransform*>(&Transform());
    if (rect == nullptr) {
        Engine::Log::Info("{} has no rectangle to fit to the safe area", Owner().Name());
        return;
    }
    // The search starts at the parent, so an object without one ends in the error below.
    const Engine::Canvas* canvas = Owner().Parent() != nullptr ? Engine::Canvas::Of(*Owner().Parent()) : nullptr;
    if (canvas == nullptr) {
        Engine::Log::Error("{} no Canvas root found", Owner().Name());
        return;
    }
    const Engine::Rect safeArea = Engine::Screen::Current().SafeArea();
    // On a canvas of 1000 by 2000, a safe area from (0, 100) to (1000, 1900) gives anchors (0,
    // 0.05) and (1, 0.95).
    rect->SetAnchors(safeArea.Min / canvas->PixelSize(), safeArea.Max() / canvas->PixelSize());
}

} // namespace Vesperlock
