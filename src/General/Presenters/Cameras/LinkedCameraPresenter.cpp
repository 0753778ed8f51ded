/*
 * Copies position, size and aspect from the target camera in the late update, after the ordinary
 * updates of the frame.
 */
#include "General/Presenters/Cameras/LinkedCameraPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Render/Camera.h"

namespace Vesperlock::inline General::inline Presenters::inline Cameras {

void LinkedCameraPresenter::Describe(Engine::Schema<LinkedCameraPresenter>& schema) {
    schema.Field("targetCamera", &LinkedCameraPresenter::_targetCamera);
}

void LinkedCameraPresenter::OnWake() {
    _selfCamera = &Owner().GetComponent<Engine::Camera>();
    // The target must be assigned before waking, since it is read here without a check.
    _selfCamera->SetAspect(_targetCamera->Aspect());
}

void LinkedCameraPresenter::OnLateUpdate() {
    // Once the target is destroyed, this camera keeps its last view.
    if (_targetCamera) {
        Transform().SetPosition(_targetCamera->Transform().Position());
        _selfCamera->SetOrthographicSize(_targetCamera->OrthographicSize());
        // The window can be resized.
        _selfCamera->SetAspect(_targetCamera->Aspect());
    }
}

} // namespace Vesperlock::inline General::inline Presenters::inline Cameras
