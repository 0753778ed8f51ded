#pragma once

#include "Engine/Core/Transform.h"

namespace Vesperlock::Engine {

/// The transform of an interface element: a rectangle held by two anchors in its parent's rectangle.
/// Anchors and pivot run from (0, 0) at the lower left to (1, 1) at the upper right.
class RectTransform final : public Transform {
public:
    /// Raises an error when the object has a plain transform.
    static RectTransform& Of(const SceneObject& object);

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot);

    /// The pivot's distance from the anchors.
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 position);
    /// How much larger the rectangle is than the space between its anchors.
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 size);
    Vector2 Size() const;
    void SetSize(Vector2 size);

    /// The lower left corner seen from the lower anchor, and the upper right one from the upper anchor.
    Vector2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    Vector2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsets(Vector2 min, Vector2 max);

    /// The rectangle in its own space, where the pivot is the origin.
    Engine::Rect Rect() const;

    Vector3 LocalPosition() const override;
    void SetLocalPosition(Vector3 position) override;
    std::unique_ptr<Transform> Clone() const override;

private:
    Engine::Rect ParentRect() const;
    Vector2 AnchorPoint() const;
    void Change(Vector2& field, Vector2 value);

    Vector2 _anchorMin{0.5f};
    Vector2 _anchorMax{0.5f};
    Vector2 _pivot{0.5f};
    Vector2 _anchoredPosition{0};
    Vector2 _sizeDelta{100};
};

} // namespace Vesperlock::Engine
