/*
 * Turns a screen size into pixels per canvas unit, either as a fixed factor or by comparison with
 * a reference resolution. The setters refit the canvas on the same object at once, so its
 * rectangle does not lag behind the new scale.
 */
#include "Engine/UI/CanvasScaler.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Canvas.h"

#include <cmath>

namespace Vesperlock::Engine {

void CanvasScaler::Describe(Schema<CanvasScaler>& schema) {
    schema.Field("mode", &CanvasScaler::_mode);
    // ScaleFor divides by both parts of it.
    schema.Field("referenceResolution", &CanvasScaler::_referenceResolution).AtLeast(1);
    schema.Field("match", &CanvasScaler::_match).Range(0, 1);
    schema.Field("scaleFactor", &CanvasScaler::_scaleFactor).AtLeast(0.01);
}

void CanvasScaler::SetMode(ScaleMode mode) {
    _mode = mode;
    RefitCanvas();
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    _referenceResolution = resolution;
    RefitCanvas();
}

void CanvasScaler::SetMatch(float match) {
    _match = match;
    RefitCanvas();
}

void CanvasScaler::SetScaleFactor(float factor) {
    _scaleFactor = factor;
    RefitCanvas();
}

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
    if (_mode == ScaleMode::Constant) {
        return _scaleFactor;
    }
    // A geometric mean: twice the width and half the height cancel out.
    const Vector2 ratio = screenSize / _referenceResolution;
    // With the reference at 1080 by 1920, a screen of 2160 by 1920 has ratios 2 and 1, and a match
    // of 0.5 gives 2 * 0.5^0.5, about 1.41.
    return ratio.x * std::pow(ratio.y / ratio.x, _match);
}

void CanvasScaler::RefitCanvas() const {
    if (auto* canvas = Owner().FindComponent<Canvas>()) {
        canvas->FitToCamera();
    }
}

} // namespace Vesperlock::Engine
