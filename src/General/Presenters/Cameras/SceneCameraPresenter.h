#pragma once

#include "General/Presenters/Cameras/CameraPresenter.h"
#include "General/Signals/SceneSignals.h"

namespace Vesperlock::inline General::inline Data {
class LocationData;
}

namespace Vesperlock::inline General::inline Presenters::inline Cameras {

/// The view on the active location: it takes the drags that nothing else wants, coasts, zooms, glides on request,
/// and stays inside the scene.
class SceneCameraPresenter final : public CameraPresenter, public IDragListener {
public:
    static void Describe(Engine::Schema<SceneCameraPresenter>& schema);

    void OnDrag(Vector2 velocity) override;

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnBeginDrag(InputBeginDragSignal signal) override;

    void OnZoom(const InputZoomSignal& signal);
    void OnSwipe(InputSwipeSignal signal);
    void OnMoveSceneCamera(const MoveSceneCameraSignal& signal);
    void OnCompleteLocationLoading();
    void OnZoomOutScene();

    void GlideTo(Vector2 position);
    void ApplyZoom(const LocationData& location);
    Vector2 Clamp(Vector2 position, const LocationData& location) const;
    /// At the camera's own depth.
    Vector3 AtDepth(Vector2 position) const;

    Vector2 _zoomRange{};
    int _mysteryDarknessAnomalyId = 0;

    /// World units per second.
    Vector2 _velocity{};
    /// 0 shows the whole height of the scene, 1 is closest.
    float _zoom = 0;
};

} // namespace Vesperlock::inline General::inline Presenters::inline Cameras
