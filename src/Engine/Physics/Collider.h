#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Vesperlock::Engine {

/// A flat shape that point tests find while it is enabled and its object is active. It moves, turns and scales
/// with its object.
class Collider : public Component {
public:
    static void Describe(Schema<Collider>& schema);

    Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 offset) { _offset = offset; }

    /// Whether the shape lies over a point of the world, enabled or not.
    bool Contains(Vector2 point) const;
    /// The box around the shape, in the object's own space.
    Rect LocalBounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Both are relative to the offset.
    virtual bool ShapeContains(Vector2 point) const = 0;
    virtual Rect ShapeBounds() const = 0;

    Vector2 _offset{};
};

} // namespace Vesperlock::Engine
