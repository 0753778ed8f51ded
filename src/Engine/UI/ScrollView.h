#pragma once

#include "Engine/Content/Binding.h"
#include "Engine/Core/CallbackList.h"
#include "Engine/Input/PointerHandlers.h"
#include "Engine/UI/CanvasParts.h"

namespace Vesperlock::Engine {

class RectTransform;

enum class ScrollEnds { Elastic, Clamped };

/// Lets a finger move a content rectangle inside its parent, the viewport. Content that fits the viewport cannot be
/// dragged and is only kept within it. Clipping is left to a `RectMask`, and catching the finger in the gaps of the
/// content to a graphic on the view, which may be transparent.
class ScrollView final : public Component, public IDragHandler, public ICanvasStep {
public:
    static void Describe(Schema<ScrollView>& schema);

    RectTransform& Content() const;
    bool Horizontal() const { return _horizontal; }
    bool Vertical() const { return _vertical; }

    /// Canvas units per second.
    Vector2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = {}; }

    /// (0, 0) shows the content's lower left corner and (1, 1) its upper right one; 0 on an axis where it fits.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);

    /// With the normalized position, at the end of a frame in which the content moved, changed size or was let go.
    CallbackList<Vector2> OnValueChanged;
    CallbackList<> OnDragBegan;
    CallbackList<> OnDragEnded;

private:
    void OnDisable() override;
    void OnDragPossible() override { StopMovement(); }
    bool PrefersDrag(Vector2 direction) const override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& /*event*/) override { EndDrag(); }
    void OnCanvasStep() override;

    void EndDrag();
    void Coast(int axis, float seconds);
    void AnnounceChange();

    RectTransform& Viewport() const;
    /// In the viewport's space.
    Rect ContentBounds() const;
    /// By how much the content is larger than the viewport.
    Vector2 Excess() const;
    bool Scrolls(int axis) const { return axis == 0 ? _horizontal : _vertical; }
    bool CanDrag(int axis) const;
    /// How far the content lies beyond its ends.
    float Overshoot(int axis) const;
    void Shift(int axis, float distance);

    Handle<RectTransform> _content;
    bool _horizontal = false;
    bool _vertical = true;
    ScrollEnds _ends = ScrollEnds::Elastic;
    bool _inertia = true;
    std::vector<Binding> _onValueChanged;
    std::vector<Binding> _onDragBegin;
    std::vector<Binding> _onDragEnd;

    Vector2 _velocity{};
    Vector2 _dragOrigin{};
    Vector2 _lastPosition{};
    Vector2 _lastExcess{};
    bool _isDragging = false;
    bool _mustAnnounce = true;
};

} // namespace Vesperlock::Engine
