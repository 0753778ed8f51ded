#pragma once

#include "Engine/UI/Graphic.h"

namespace Vesperlock {

/// Takes touches in its rectangle as an image does, and draws nothing.
class NonDrawingGraphic final : public Engine::Graphic {
    void Draw(Engine::DrawList& /*list*/, Engine::Color /*inherited*/) const override {}
};

} // namespace Vesperlock
