/*
 * Follows one finger from landing to lifting and calls the handlers of the interface objects under
 * it. Running hit testers register here, and HitsAt asks them front to back. A landing stores a
 * Pointer with the handlers found at that moment; moves may turn the press into a drag, and a lift
 * ends whichever is under way and may click. The Pointer holds handles rather than plain pointers,
 * and they are tested before use because callbacks run between the steps.
 */
#include "Engine/Input/EventSystem.h"

#include "Engine/Core/Guard.h"
#include "Engine/Core/RunState.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Input/DistanceUnit.h"

#include <algorithm>

namespace Vesperlock::Engine {
namespace {

/// In distance units: what a fingertip may slip during a click.
constexpr float DragThreshold = 0.14f;

/// The running handlers on an object and above it, the nearest first.
template <class Handler>
std::vector<Handler*> HandlersFrom(const SceneObject* object) {
    // Walks up the parents, so a handler on a container also serves the objects inside it.
    // Handlers on the same object keep the order of its components.
    std::vector<Handler*> handlers;
    for (; object != nullptr; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            auto* handler = dynamic_cast<Handler*>(component.get());
            if (handler != nullptr && component->IsRunning()) {
                handlers.push_back(handler);
            }
        }
    }
    return handlers;
}

template <class Handler>
Handler* NearestHandler(const SceneObject* object) {
    const auto handlers = HandlersFrom<Handler>(object);
    return handlers.empty() ? nullptr : handlers.front();
}

SceneObject* ClickTargetFrom(const SceneObject* object) {
    // The handler interface is cast across to Component to learn its owner: a touch on a label
    // inside a button yields the button.
    auto* handler = dynamic_cast<Component*>(NearestHandler<IClickHandler>(object));
    return handler != nullptr ? &handler->Owner() : nullptr;
}

template <class Handler>
void Deliver(Handler* handler, void (Handler::*step)(const PointerEvent&), const PointerEvent& event) {
    // Callers pass whatever their handle holds; with no handler the step is skipped.
    if (handler != nullptr) {
        Guard(dynamic_cast<const Object*>(handler), [&] { (handler->*step)(event); });
    }
}

} // namespace

EventSystem::EventSystem() {
    Input::Current().OnTouch.Add<&EventSystem::OnTouch>(this);
}

EventSystem& EventSystem::Current() {
    return RunState<EventSystem>();
}

std::vector<InterfaceHit> EventSystem::HitsAt(Vector2 point) const {
    // Among equals the one switched on last lies in front.
    std::vector<HitTester*> testers(_testers.rbegin(), _testers.rend());
    // Pairs compare the sort order first, so (1, 0) lies in front of (0, 5). The sort must be
    // stable to keep the reversed order of registration among equal pairs.
    std::ranges::stable_sort(testers, std::greater(), [](const HitTester* tester) {
        return std::pair(tester->SortOrderPriority(), tester->RenderOrderPriority());
    });
    std::vector<InterfaceHit> hits;
    for (HitTester* tester : testers) {
        Guard(tester, [&] { tester->Raycast({.Position = point, .PressPosition = point}, hits); });
    }
    return hits;
}

SceneObject* EventSystem::ObjectAt(Vector2 point) const {
    const auto hits = HitsAt(point);
    return hits.empty() ? nullptr : hits.front().Target;
}

SceneObject* EventSystem::ClickTargetAt(Vector2 point) const {
    return ClickTargetFrom(ObjectAt(point));
}

void EventSystem::Add(HitTester& tester) {
    _testers.push_back(&tester);
}

void EventSystem::Remove(HitTester& tester) {
    std::erase(_testers, &tester);
}

void EventSystem::OnTouch(const Touch& touch) {
    if (touch.Phase == TouchPhase::Down) {
        Press(touch);
        return;
    }
    // Ignores fingers that landed off the interface as well as one whose pointer was taken over by
    // a newer finger.
    if (!_pointer || _pointer->Finger != touch.Finger) {
        return;
    }
    _pointer->Event.Position = touch.Position;
    // The camera comes from the tester that was hit on landing, whatever lies under the finger
    // now.
    _pointer->Event.EventCamera = _pointer->Tester ? _pointer->Tester->EventCamera() : nullptr;
    if (touch.Phase == TouchPhase::Move) {
        Move(*_pointer);
    } else {
        Release(touch.Phase == TouchPhase::Up);
    }
}

void EventSystem::Press(const Touch& touch) {
    const auto hits = HitsAt(touch.Position);
    SceneObject* touched = hits.empty() ? nullptr : hits.front().Target;
    // Raised for every landing, also one that misses the interface. Such a miss leaves the pointer
    // of another finger alone.
    OnFingerDown.Raise(touched);
    if (touched == nullptr) {
        return;
    }
    // The earlier finger's press or drag is ended without a click before its pointer is replaced,
    // so its handlers still get their closing call.
    Release(false);
    const HitTester* tester = hits.front().Tester;
    _pointer = Pointer{
        .Finger = touch.Finger,
        .Event = {.Position = touch.Position, .PressPosition = touch.Position, .EventCamera = tester->EventCamera()},
        .Touched = touched,
        .Pressed = NearestHandler<IPressHandler>(touched),
        .ClickTarget = ClickTargetFrom(touched),
        .Dragged = nullptr,
        .Tester = tester,
    };
    // Every drag handler up the chain is told, before the press is delivered, although at most one
    // of them will get the drag.
    std::ranges::for_each(HandlersFrom<IDragHandler>(touched), &IDragHandler::OnDragPossible);
    Deliver(_pointer->Pressed.Get(), &IPressHandler::OnPress, _pointer->Event);
}

void EventSystem::Move(Pointer& pointer) {
    const float travel = glm::distance(pointer.Event.Position, pointer.Event.PressPosition);
    // On a screen 1080 pixels wide the unit is 180, so a drag begins beyond 25.2 pixels from the
    // landing point. The move that begins it also delivers the first OnDrag.
    if (!pointer.Dragged && travel > DragThreshold * DistanceUnit()) {
        BeginDrag(pointer);
    }
    Deliver(pointer.Dragged.Get(), &IDragHandler::OnDrag, pointer.Event);
}

void EventSystem::BeginDrag(Pointer& pointer) {
    const auto handlers = HandlersFrom<IDragHandler>(pointer.Touched.Get());
    // With nothing to drag, the press and the click target stay: the finger may wander and still
    // click if it lifts over the same target.
    if (handlers.empty()) {
        return;
    }
    const Vector2 direction = pointer.Event.Position - pointer.Event.PressPosition;
    // The nearest handler that wants this direction wins, so an inner one can leave a sideways
    // drag to an outer one. If none wants it, the nearest takes it.
    const auto keen = std::ranges::find_if(handlers, [&](auto* handler) { return handler->PrefersDrag(direction); });
    pointer.Dragged = keen != handlers.end() ? *keen : handlers.front();
    // From here on the touch can no longer click.
    pointer.ClickTarget = nullptr;
    // Cleared while being released, so that Release does not send OnRelease a second time.
    Deliver(std::exchange(pointer.Pressed, nullptr).Get(), &IPressHandler::OnRelease, pointer.Event);
    Deliver(pointer.Dragged.Get(), &IDragHandler::OnDragBegin, pointer.Event);
}

void EventSystem::Release(bool mayClick) {
    // The pointer is taken out before any handler runs, so a handler that causes another Release
    // finds nothing to end twice.
    const auto pointer = std::exchange(_pointer, std::nullopt);
    if (!pointer) {
        return;
    }
    Deliver(pointer->Pressed.Get(), &IPressHandler::OnRelease, pointer->Event);
    Deliver(pointer->Dragged.Get(), &IDragHandler::OnDragEnd, pointer->Event);
    // Hits are tested afresh after the release callbacks: the click needs the lift point to lead
    // to the same target as the landing did.
    if (mayClick && pointer->ClickTarget && pointer->ClickTarget == ClickTargetAt(pointer->Event.Position)) {
        Deliver(NearestHandler<IClickHandler>(pointer->ClickTarget.Get()), &IClickHandler::OnPointerClick,
                pointer->Event);
    }
}

} // namespace Vesperlock::Engine
