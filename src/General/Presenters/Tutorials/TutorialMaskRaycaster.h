#pragma once

#include "Engine/Core/Layer.h"
#include "Engine/Input/HitTester.h"

#include <limits>

namespace Vesperlock::inline General::inline Presenters {

/// The touch filter, asked before every other hit test. It blocks all touches while the input is locked, and while
/// there are input-restriction colliders, those that hit none; while the tutorial's shade shows, those outside its
/// holes. A blocked touch lands on the filter's own object.
class TutorialMaskRaycaster final : public Engine::HitTester {
public:
    static void Describe(Engine::Schema<TutorialMaskRaycaster>& schema);

    int SortOrderPriority() const override { return std::numeric_limits<int>::max(); }
    int RenderOrderPriority() const override { return std::numeric_limits<int>::max(); }
    const Engine::Camera* EventCamera() const override { return _eventCamera.Get(); }
    void Raycast(const Engine::PointerEvent& event, std::vector<Engine::InterfaceHit>& hits) override;

private:
    bool Blocks(Vector2 screenPoint) const;

    Engine::Handle<Engine::Camera> _eventCamera;
    Engine::Handle<Engine::Camera> _sceneCamera;
    Engine::Handle<Engine::Camera> _uiCamera;
    Engine::LayerMask _sceneSpaceLayerMask;
    Engine::LayerMask _uiSpaceLayerMask;
};

} // namespace Vesperlock::inline General::inline Presenters
