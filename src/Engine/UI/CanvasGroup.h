#pragma once

#include "Engine/Core/Component.h"
#include "Engine/UI/CanvasParts.h"

namespace Vesperlock::Engine {

/// Fades the graphics on and below its object together, and can let touches pass through all of them.
class CanvasGroup final : public Component, public ICanvasModifier {
public:
    static void Describe(Schema<CanvasGroup>& schema);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    bool TakesTouches() const { return _takesTouches; }
    void SetTakesTouches(bool takes) { _takesTouches = takes; }

private:
    void Modify(CanvasState& state) const override;

    float _alpha = 1;
    bool _takesTouches = true;
};

} // namespace Vesperlock::Engine
