#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Input/PointerHandlers.h"

#include <vector>

namespace Vesperlock::Engine {

class HitTester;

struct InterfaceHit {
    SceneObject* Target = nullptr;
    const HitTester* Tester = nullptr;
};

/// Tells the event system what lies under a finger. It takes part while it is running.
class HitTester : public Component {
public:
    /// Testers are asked from the highest sort order down, and within one from the highest render order down.
    virtual int SortOrderPriority() const { return 0; }
    virtual int RenderOrderPriority() const { return 0; }
    virtual const Camera* EventCamera() const { return nullptr; }

    /// Appends its hits, the frontmost first.
    virtual void Raycast(const PointerEvent& event, std::vector<InterfaceHit>& hits) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Vesperlock::Engine
