/*
 * Defines box, circle and polygon shapes, which supply Collider with a point test and bounds, both
 * relative to its offset and before the object's scale.
 */
#pragma once

#include "Engine/Physics/Collider.h"

#include <vector>

namespace Vesperlock::Engine {

class BoxCollider final : public Collider {
public:
    static void Describe(Schema<BoxCollider>& schema);

    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { _size = size; }

private:
    bool ShapeContains(Vector2 point) const override;
    Rect ShapeBounds() const override { return {-_size / 2.0f, _size}; }

    Vector2 _size{1};
};

class CircleCollider final : public Collider {
public:
    static void Describe(Schema<CircleCollider>& schema);

private:
    // Measured in the object's own space, so uneven scaling makes it an ellipse in the world; the
    // rim counts as inside.
    bool ShapeContains(Vector2 point) const override { return glm::length(point) <= _radius; }
    Rect ShapeBounds() const override { return {Vector2(-_radius), Vector2(2 * _radius)}; }

    float _radius = 0.5f;
};

/// Any outline, convex or not, wound either way.
class PolygonCollider final : public Collider {
public:
    static void Describe(Schema<PolygonCollider>& schema);

private:
    bool ShapeContains(Vector2 point) const override;
    Rect ShapeBounds() const override;

    // In order along the outline; the last point joins back to the first.
    std::vector<Vector2> _points;
};

} // namespace Vesperlock::Engine
