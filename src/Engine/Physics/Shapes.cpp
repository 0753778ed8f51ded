/*
 * Describes the fields of the box, circle and polygon and holds the longer parts of their
 * geometry. The tests get points already relative to the collider's offset.
 */
#include "Engine/Physics/Shapes.h"

#include "Engine/Content/Schema.h"

namespace Vesperlock::Engine {

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
    schema.Base<Collider>();
    schema.Field("size", &BoxCollider::_size).AtLeast(0);
}

bool BoxCollider::ShapeContains(Vector2 point) const {
    return std::abs(point.x) <= _size.x / 2 && std::abs(point.y) <= _size.y / 2;
}

void CircleCollider::Describe(Schema<CircleCollider>& schema) {
    schema.Base<Collider>();
    schema.Field("radius", &CircleCollider::_radius).AtLeast(0);
}

void PolygonCollider::Describe(Schema<PolygonCollider>& schema) {
    schema.Base<Collider>();
    schema.Field("points", &PolygonCollider::_points);
    schema.Expect("three points or more", [](const PolygonCollider& polygon) { return polygon._points.size() >= 3; });
}

bool PolygonCollider::ShapeContains(Vector2 point) const {
    // Inside, a line from the point to the right crosses the outline an odd number of times.
    bool isInside = false;
    for (size_t i = 0; i < _points.size(); ++i) {
        const Vector2 from = _points[i];
        const Vector2 to = _points[(i + 1) % _points.size()];
        // Using `>` for both ends counts a corner that the outline passes through at the point's
        // height once, and skips level edges, which would divide by zero. For (1, 1) in the
        // triangle (0, 0), (4, 0), (0, 4), only the slanted edge is crossed to the right, at x =
        // 3, so the point is inside.
        if ((from.y > point.y) != (to.y > point.y) &&
            point.x < Lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y))) {
            isInside = !isInside;
        }
    }
    return isInside;
}

Rect PolygonCollider::ShapeBounds() const {
    // Starting from a real corner keeps the origin out of the box; without points the box is
    // empty, at the origin.
    Vector2 min = _points.empty() ? Vector2() : _points.front();
    Vector2 max = min;
    for (const Vector2 point : _points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return {min, max - min};
}

} // namespace Vesperlock::Engine
