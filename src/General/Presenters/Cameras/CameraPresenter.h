#pragma once

#include "General/Controllers/Api/InputListeners.h"
#include "General/Presenters/Presenter.h"
#include "General/Signals/Input/InputSignals.h"

#include <array>
#include <span>

namespace Vesperlock::Engine {
class Camera;
class Collider;
} // namespace Vesperlock::Engine

namespace Vesperlock::inline General::inline Presenters::inline Cameras {

/// Hands taps and drags to the object that its camera shows under the finger.
class CameraPresenter : public Presenter<> {
public:
    static void Describe(Engine::Schema<CameraPresenter>& schema);

    Engine::Camera& Camera() const { return *_camera; }
    IDragListener* DragListener() const { return _dragListener.Get(); }
    void SetDragListener(IDragListener* listener) { _dragListener = listener; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnBeginDrag(InputBeginDragSignal signal);

    /// The nearest `T` under a screen point, which becomes the world point at the listener's depth.
    template <class T>
    T* RaycastListener(Vector3& position) {
        for (Engine::Collider* hit : Raycast(position)) {
            for (Engine::SceneObject* object = &OwnerOf(*hit); object != nullptr; object = object->Parent()) {
                position.z = object->Transform().Position().z;
                if (T* listener = object->FindComponent<T>()) {
                    return listener;
                }
            }
        }
        return nullptr;
    }

private:
    void OnBeginTap(InputBeginTapSignal signal);
    void OnTap(InputTapSignal signal);
    void OnDrag(InputDragSignal signal);
    void OnEndDrag(InputEndDragSignal signal);

    std::span<Engine::Collider*> Raycast(Vector3& position);
    static Engine::SceneObject& OwnerOf(const Engine::Collider& collider);

    Engine::Handle<Engine::Camera> _camera;
    std::array<Engine::Collider*, 8> _raycastHitsBuffer{};
    Engine::Handle<IDragListener> _dragListener;
    /// What the finger of the tap under way landed on.
    Engine::Handle<ITapListener> _tapListener;
};

} // namespace Vesperlock::inline General::inline Presenters::inline Cameras
