#pragma once

#include "Engine/Input/HitTester.h"
#include "Engine/Input/Input.h"

#include <optional>

namespace Vesperlock::Engine {

/// Turns touches into the presses, clicks and drags of interface objects. One finger works the interface at a time:
/// a newer one that lands on it takes over, so two buttons are never clicked together.
class EventSystem final : public Object {
public:
    EventSystem();

    static EventSystem& Current();

    /// Everything under a screen point, the frontmost first.
    std::vector<InterfaceHit> HitsAt(Vector2 point) const;
    /// The object that a touch at this point would land on, if any.
    SceneObject* ObjectAt(Vector2 point) const;
    /// The object whose handler would get a click at this point, if any.
    SceneObject* ClickTargetAt(Vector2 point) const;

    /// A finger has landed: on this object, or on no part of the interface.
    CallbackList<SceneObject*> OnFingerDown;

private:
    friend class HitTester;

    struct Pointer {
        FingerId Finger = 0;
        PointerEvent Event;
        Handle<SceneObject> Touched;
        Handle<IPressHandler> Pressed;
        Handle<SceneObject> ClickTarget;
        Handle<IDragHandler> Dragged;
        Handle<const HitTester> Tester;
    };

    void Add(HitTester& tester);
    void Remove(HitTester& tester);

    void OnTouch(const Touch& touch);
    void Press(const Touch& touch);
    static void Move(Pointer& pointer);
    static void BeginDrag(Pointer& pointer);
    void Release(bool mayClick);

    std::vector<HitTester*> _testers;
    std::optional<Pointer> _pointer;
};

} // namespace Vesperlock::Engine
