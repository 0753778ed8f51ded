#pragma once

#include "Engine/Input/HitTester.h"
#include "Engine/UI/CanvasParts.h"

namespace Vesperlock::Engine {

class Canvas;

/// Lets the graphics of its object's canvas be touched, in the order they are drawn. It serves the inner canvases
/// too, but for those that sort themselves and those whose own tester is switched off.
class CanvasHitTester final : public HitTester {
public:
    int SortOrderPriority() const override;
    int RenderOrderPriority() const override;
    const Camera* EventCamera() const override;
    void Raycast(const PointerEvent& event, std::vector<InterfaceHit>& hits) override;

private:
    void OnWake() override;
    bool IsServedFromOutside() const;
    void Collect(const Canvas& canvas, const CanvasState& inherited, Vector2 worldPoint,
                 std::vector<InterfaceHit>& hits) const;

    Handle<Canvas> _canvas;
};

} // namespace Vesperlock::Engine
