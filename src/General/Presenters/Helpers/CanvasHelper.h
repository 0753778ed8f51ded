#pragma once

#include "Engine/Core/Component.h"

namespace Vesperlock {

/// Anchors its rectangle to the part of the screen that no notch hides. Its parent should fill the canvas.
class CanvasHelper final : public Engine::Component {
public:
    /// Fits the rectangle again, for a safe area that has changed.
    void ManualRun() const;

private:
    void OnWake() override { ManualRun(); }
};

} // namespace Vesperlock
