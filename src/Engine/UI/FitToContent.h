#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Vesperlock::Engine {

class IMeasurable;

/// Sizes its rectangle, about the pivot, to what the object's layout prefers, or without one its graphic.
class FitToContent final : public Component {
public:
    static void Describe(Schema<FitToContent>& schema);

    void Fit(int axis, const IMeasurable& content);

private:
    bool _width = false;
    bool _height = false;
    Vector2 _minSize{0};
};

} // namespace Vesperlock::Engine
