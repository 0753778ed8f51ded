#pragma once

#include "General/Presenters/Presenter.h"

namespace Vesperlock::Engine {
class Camera;
}

namespace Vesperlock::inline General::inline Presenters::inline Cameras {

/// Keeps the camera on its object looking at what another one looks at.
class LinkedCameraPresenter final : public Presenter<> {
public:
    static void Describe(Engine::Schema<LinkedCameraPresenter>& schema);

private:
    void OnWake() override;
    void OnLateUpdate() override;

    Engine::Handle<Engine::Camera> _targetCamera;
    Engine::Handle<Engine::Camera> _selfCamera;
};

} // namespace Vesperlock::inline General::inline Presenters::inline Cameras
