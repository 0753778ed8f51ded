#pragma once

#include "Engine/Core/Math.h"

namespace Vesperlock::Engine {

class Camera;

/// A finger on the interface. Positions are in screen pixels, y upward.
struct PointerEvent {
    Vector2 Position{};
    Vector2 PressPosition{};
    /// The camera of the hit tester that took the press; may be null.
    const Camera* EventCamera = nullptr;
};

// An event goes to the object that was hit, or else to the nearest one above it with a running component that
// handles such events.

class IPressHandler {
public:
    virtual ~IPressHandler() = default;
    virtual void OnPress(const PointerEvent& event) = 0;
    /// The finger lifted, or the press was cancelled or became a drag.
    virtual void OnRelease(const PointerEvent& event) = 0;
};

class IClickHandler {
public:
    virtual ~IClickHandler() = default;
    /// The finger went down and up on this handler without dragging anything.
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// A finger has landed, and may or may not go on to drag.
    virtual void OnDragPossible() {}
    /// False passes a drag that sets off this way to a handler further up, if one prefers it.
    virtual bool PrefersDrag(Vector2 /*direction*/) const { return true; }
    virtual void OnDragBegin(const PointerEvent& event) = 0;
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnDragEnd(const PointerEvent& event) = 0;
};

} // namespace Vesperlock::Engine
