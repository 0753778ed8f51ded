/*
 * Finds the graphics under a pointer by walking the outline that drawing uses, so touch order
 * follows drawing order. Collect goes down into the inner canvases that are drawn in place, while
 * IsServedFromOutside keeps a tester on such a canvas quiet when one further out already covers
 * it. The two must agree, or a graphic would be reported twice or not at all.
 */
#include "Engine/UI/CanvasHitTester.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Canvases.h"
#include "Engine/UI/Graphic.h"

#include <algorithm>

namespace Vesperlock::Engine {

int CanvasHitTester::SortOrderPriority() const {
    return EventCamera() != nullptr ? EventCamera()->Depth() : 0;
}

int CanvasHitTester::RenderOrderPriority() const {
    // A canvas drawn in place has no rank of its own to go by, so the nearest one around it that
    // sorts itself stands in.
    const Canvas* sorted = _canvas.Get();
    while (sorted != nullptr && !sorted->SortsItself()) {
        sorted = sorted->Parent();
    }
    return sorted != nullptr ? Canvases::Current().CountBehind(*sorted) : 0;
}

const Camera* CanvasHitTester::EventCamera() const {
    return _canvas ? _canvas->Camera() : nullptr;
}

void CanvasHitTester::Raycast(const PointerEvent& event, std::vector<InterfaceHit>& hits) {
    // The camera is asked for first because it is also null when the canvas handle is empty, and
    // the canvas is used right after.
    if (EventCamera() == nullptr || !_canvas->IsShown() || IsServedFromOutside()) {
        return;
    }
    const auto first = std::ssize(hits);
    Collect(*_canvas, _canvas->InheritedState(), EventCamera()->ScreenToWorld(event.Position), hits);
    // The walk runs back to front and hits are wanted front first. Only those added here are
    // turned round, as the list may already hold others.
    std::reverse(hits.begin() + first, hits.end());
}

void CanvasHitTester::OnWake() {
    _canvas = &Owner().GetComponent<Canvas>();
}

bool CanvasHitTester::IsServedFromOutside() const {
    for (const Canvas* canvas = _canvas.Get(); !canvas->SortsItself(); canvas = canvas->Parent()) {
        if (const auto* outer = canvas->Parent()->Owner().FindComponent<CanvasHitTester>()) {
            // The nearest outer tester settles it. If it is switched off, those further out do not
            // get here either, since Collect stops at a canvas whose tester is off.
            return outer->IsRunning();
        }
    }
    return false;
}

void CanvasHitTester::Collect(const Canvas& canvas, const CanvasState& inherited, Vector2 worldPoint,
                              std::vector<InterfaceHit>& hits) const {
    const auto testGraphic = [&](const Graphic& graphic, const CanvasState& state) {
        const bool isReachable = state.TakesTouches && (!state.Clip || state.Clip->Contains(worldPoint));
        if (isReachable && graphic.TakesTouches() && graphic.Contains(worldPoint)) {
            hits.push_back({.Target = &graphic.Owner(), .Tester = this});
        }
    };
    const auto testCanvas = [&](const Canvas& inner, const CanvasState& state) {
        const auto* tester = inner.Owner().FindComponent<CanvasHitTester>();
        if (!inner.SortsItself() && (tester == nullptr || tester->IsRunning())) {
            Collect(inner, state, worldPoint, hits);
        }
    };
    canvas.Outline().Walk(inherited, testGraphic, testCanvas);
}

} // namespace Vesperlock::Engine
