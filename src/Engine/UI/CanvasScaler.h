#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Vesperlock::Engine {

enum class ScaleMode { ScaleWithScreen, Constant };

/// Decides how many screen pixels a unit of the outermost canvas on its object covers.
class CanvasScaler final : public Component {
public:
    static void Describe(Schema<CanvasScaler>& schema);

    void SetMode(ScaleMode mode);
    void SetReferenceResolution(Vector2 resolution);
    /// 0 keeps the reference width, 1 the reference height.
    void SetMatch(float match);
    /// Counts only in the constant mode.
    void SetScaleFactor(float factor);

    float ScaleFor(Vector2 screenSize) const;

private:
    void OnWake() override { RefitCanvas(); }
    void RefitCanvas() const;

    ScaleMode _mode = ScaleMode::ScaleWithScreen;
    Vector2 _referenceResolution{1080, 1920};
    float _match = 0.5f;
    float _scaleFactor = 1;
};

} // namespace Vesperlock::Engine
