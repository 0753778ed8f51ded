#pragma once

#include "Engine/Core/Math.h"

#include <glm/mat4x4.hpp>

#include <optional>

namespace Vesperlock::Engine {

/// What a graphic takes over from the objects above it.
struct CanvasState {
    Color Tint;
    /// From the world to the world. It changes only how things look, not where they are touched.
    glm::mat4 Warp{1};
    /// In the world.
    std::optional<Rect> Clip;
    bool TakesTouches = true;
};

/// A component that, while it runs, bears on the graphics of its object and of all below it.
class ICanvasModifier {
public:
    virtual ~ICanvasModifier() = default;
    virtual void Modify(CanvasState& state) const = 0;
};

/// A component with work to do at the end of each frame, after the layouts, but only while its canvas is shown.
class ICanvasStep {
public:
    virtual ~ICanvasStep() = default;
    virtual void OnCanvasStep() = 0;
};

} // namespace Vesperlock::Engine
