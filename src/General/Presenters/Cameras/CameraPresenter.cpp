/*
 * Turns input signals into calls on scene objects, found by a raycast and a climb from each hit
 * through its parents. The tap listener is stored when the finger lands and compared when it
 * lifts. The drag listener is chosen when a drag begins, gets the movements and is dropped at the
 * end.
 */
#include "General/Presenters/Cameras/CameraPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Camera.h"
#include "General/Signals/SignalsManager.h"

#include <utility>

namespace Vesperlock::inline General::inline Presenters::inline Cameras {

void CameraPresenter::Describe(Engine::Schema<CameraPresenter>& schema) {
    schema.Field("camera", &CameraPresenter::_camera);
}

void CameraPresenter::OnEnable() {
    auto& signals = SignalsManager::Instance();
    signals.AddListener<&CameraPresenter::OnBeginTap>(this);
    signals.AddListener<&CameraPresenter::OnTap>(this);
    signals.AddListener<&CameraPresenter::OnBeginDrag>(this);
    signals.AddListener<&CameraPresenter::OnDrag>(this);
    signals.AddListener<&CameraPresenter::OnEndDrag>(this);
}

void CameraPresenter::OnDisable() {
    SignalsManager::Instance().RemoveListeners(this);
}

void CameraPresenter::OnBeginTap(InputBeginTapSignal signal) {
    // `RaycastListener` rewrites its argument into a world point, so the first search uses a copy
    // and the second still starts from the screen point.
    Vector3 position = signal.Position;
    _tapListener = RaycastListener<ITapListener>(position);
    if (auto* listener = RaycastListener<IBeginTapListener>(signal.Position)) {
        listener->OnBeginTap(signal.Position);
    }
}

void CameraPresenter::OnTap(InputTapSignal signal) {
    // Only what the finger landed on is tapped, though the finger may slip onto a neighbour before it lifts.
    auto* listener = RaycastListener<ITapListener>(signal.Position);
    // The exchange clears the stored listener, so one landing gives at most one tap.
    if (listener != nullptr && listener == std::exchange(_tapListener, nullptr).Get()) {
        listener->OnTap(signal.Position);
    }
}

void CameraPresenter::OnBeginDrag(InputBeginDragSignal signal) {
    Vector3 position = signal.Position;
    if (auto* listener = RaycastListener<IDragBeginListener>(position)) {
        listener->OnDragBegin();
    }
    // A null result also drops the listener of an earlier drag.
    SetDragListener(RaycastListener<IDragListener>(signal.Position));
}

void CameraPresenter::OnDrag(InputDragSignal signal) {
    if (_dragListener) {
        // Subtracting the world point of the screen's origin leaves only the scale: at 100 pixels
        // a unit, (200, 0) becomes (2, 0) wherever the camera stands.
        _dragListener->OnDrag(_camera->ScreenToWorld(signal.Velocity) - _camera->ScreenToWorld(Vector2(0)));
    }
}

void CameraPresenter::OnEndDrag(InputEndDragSignal signal) {
    if (auto* listener = RaycastListener<IDragCompleteListener>(signal.Position)) {
        listener->OnDragComplete();
    }
    SetDragListener(nullptr);
}

std::span<Engine::Collider*> CameraPresenter::Raycast(Vector3& position) {
    // From here on `position` is a world point. The hits share one buffer of eight, so use them
    // before the next raycast.
    position = _camera->ScreenToWorld(Vector3(position.x, position.y, Transform().Position().z));
    return Engine::Physics::CollidersAt(position, _camera->Layers(), _raycastHitsBuffer);
}

Engine::SceneObject& CameraPresenter::OwnerOf(const Engine::Collider& collider) {
    return collider.Owner();
}

} // namespace Vesperlock::inline General::inline Presenters::inline Cameras
