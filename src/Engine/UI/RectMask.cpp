/*
 * Narrows the canvas state's clip to the upright box around the object's transformed rectangle.
 */
#include "Engine/UI/RectMask.h"

#include "Engine/UI/ExpectRect.h"

namespace Vesperlock::Engine {

void RectMask::Describe(Schema<RectMask>& schema) {
    ExpectRect(schema);
}

void RectMask::Modify(CanvasState& state) const {
    const Rect area = RectTransform::Of(Owner()).Rect();
    const glm::mat4 toWorld = state.Warp * Transform().LocalToWorld();
    const Vector2 center = toWorld * Vector4(area.Center(), 0, 1);
    // Adding the absolute axes gives the box around a turned rectangle: a square of 100 turned by
    // 45 degrees has a half extent of about 70.7.
    const Vector2 half = (glm::abs(toWorld[0] * area.Size.x) + glm::abs(toWorld[1] * area.Size.y)) / 2.0f;
    Vector2 min = center - half;
    Vector2 max = center + half;
    if (state.Clip) {
        min = glm::max(min, state.Clip->Min);
        max = glm::min(max, state.Clip->Max());
    }
    // Masks that do not overlap would give a negative size, so it becomes empty instead.
    state.Clip = Rect{.Min = min, .Size = glm::max(max - min, 0.0f)};
}

} // namespace Vesperlock::Engine
