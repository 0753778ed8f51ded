#pragma once

#include "Engine/Core/Component.h"
#include "Engine/UI/CanvasParts.h"

namespace Vesperlock::Engine {

/// Nothing on or below its object is drawn or touched outside the upright bounds of its rectangle.
class RectMask final : public Component, public ICanvasModifier {
public:
    static void Describe(Schema<RectMask>& schema);

private:
    void Modify(CanvasState& state) const override;
};

} // namespace Vesperlock::Engine
