/*
 * Tests world points against a collider by bringing them into the object's own space, where the
 * derived shape decides. While enabled, a collider lists itself in RunningColliders, the list that
 * point tests walk.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/RunState.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/Physics.h"

#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

namespace Vesperlock::Engine {

void Collider::Describe(Schema<Collider>& schema) {
    schema.Field("offset", &Collider::_offset);
}

bool Collider::Contains(Vector2 point) const {
    // The shape as the camera sees it: depth plays no part, and one seen edge-on covers nothing.
    const glm::mat4& toWorld = Transform().LocalToWorld();
    const glm::mat2 axes(toWorld);
    if (glm::determinant(axes) == 0) {
        return false;
    }
    // With the object at (10, 0), scaled by 2, and an offset of (1, 0), the point (12, 0) becomes
    // (1, 0) and then (0, 0), the shape's own origin.
    return ShapeContains(glm::inverse(axes) * (point - Vector2(toWorld[3])) - _offset);
}

Rect Collider::LocalBounds() const {
    const Rect bounds = ShapeBounds();
    return {bounds.Min + _offset, bounds.Size};
}

void Collider::OnEnable() {
    RunState<Physics::RunningColliders>().push_back(this);
}

void Collider::OnDisable() {
    // The list holds plain pointers, so an entry must not outlive its collider.
    std::erase(RunState<Physics::RunningColliders>(), this);
}

} // namespace Vesperlock::Engine
