/*
 * Moves and zooms the camera over the active location. Drags and move signals only set a velocity,
 * and zoom signals only a zoom level; the late update turns both into a camera size and a position
 * clamped to the scene. Glides and the zoom-out run as tweens instead, and hold a session lock
 * under this object's hash until they complete. A finished location load resets velocity, zoom and
 * position.
 */
#include "General/Presenters/Cameras/SceneCameraPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/Time.h"
#include "Engine/Tween/Tweens.h"
#include "General/Data/AnomalyData.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Data/GameSessionData.h"
#include "General/Managers/CamerasManager.h"
#include "General/Signals/Locations/LocationSignals.h"
#include "General/Signals/SignalsManager.h"

#include <algorithm>

namespace Vesperlock::inline General::inline Presenters::inline Cameras {
namespace {

constexpr float DragGain = 1.4f;
/// What is left of the velocity after each frame.
constexpr float Inertia = 0.9f;
/// The share of the scene's height that shows at full zoom.
constexpr float ClosestView = 0.75f;
// Together with the cap below, every glide longer than 5 units takes half a second.
constexpr float GlideSpeed = 10;
constexpr float LongestGlide = 0.5f;
constexpr float ZoomOutDuration = 0.5f;

/// The bounds cross when the scene is smaller than the view.
float ClampLowFirst(float value, float low, float high) {
    // With low 2 and high -2 every value gives 2, so the low bound wins. `std::clamp` is undefined
    // for crossed bounds.
    return value < low ? low : std::min(value, std::max(low, high));
}

} // namespace

void SceneCameraPresenter::Describe(Engine::Schema<SceneCameraPresenter>& schema) {
    schema.Base<CameraPresenter>();
    schema.Field("zoomRange", &SceneCameraPresenter::_zoomRange);
    schema.Id<AnomalyData>("mysteryDarknessAnomalyId", &SceneCameraPresenter::_mysteryDarknessAnomalyId);
}

void SceneCameraPresenter::OnEnable() {
    // The base adds the tap and drag listeners, and its `OnDisable` removes all that are
    // registered for this object, including those added below.
    CameraPresenter::OnEnable();
    auto& signals = SignalsManager::Instance();
    signals.AddListener<&SceneCameraPresenter::OnZoom>(this);
    signals.AddListener<&SceneCameraPresenter::OnSwipe>(this);
    signals.AddListener<&SceneCameraPresenter::OnMoveSceneCamera>(this);
    signals.AddListener<CompleteLocationLoadingSignal, &SceneCameraPresenter::OnCompleteLocationLoading>(this);
    signals.AddListener<ZoomOutSceneSignal, &SceneCameraPresenter::OnZoomOutScene>(this);
}

void SceneCameraPresenter::OnLateUpdate() {
    const LocationData* location = LocationsCollection::Instance().ActiveLocation();
    const bool isDark = location != nullptr && location->Anomaly() == _mysteryDarknessAnomalyId;
    // Set ahead of the pause check, so the darkness also follows the location while the game is
    // paused.
    Camera().SetPostMaterial(isDark ? CamerasManager::Instance().MysteryDarknessMaterial() : nullptr);
    if (location == nullptr || GameSessionData::Current().Paused()) {
        return;
    }
    // Zoom comes first, because `Clamp` measures the view whose size is set here.
    ApplyZoom(*location);
    // The camera moves against the velocity, so the scene follows the finger: at (10, 0) and a
    // frame of 0.02 s it goes 0.2 to the left, and the next frame starts from a velocity of 9.
    const Vector2 drifted = Vector2(Camera().Transform().Position()) - _velocity * Engine::Time::Delta();
    _velocity *= Inertia;
    Camera().Transform().SetPosition(AtDepth(Clamp(drifted, *location)));
}

void SceneCameraPresenter::OnBeginDrag(InputBeginDragSignal signal) {
    CameraPresenter::OnBeginDrag(signal);
    const LocationData* location = LocationsCollection::Instance().ActiveLocation();
    // Runs after the base has looked for a listener under the finger, so an object in the scene
    // comes before the camera.
    if (DragListener() == nullptr && location != nullptr && location->CanDrag()) {
        SetDragListener(this);
    }
}

void SceneCameraPresenter::OnDrag(Vector2 velocity) {
    // Replaces the velocity rather than adding to it; once drag signals stop, the late update lets
    // it fade.
    _velocity = velocity * DragGain;
}

void SceneCameraPresenter::OnZoom(const InputZoomSignal& signal) {
    // Only the level changes here, and the late update applies it. From 0.9, a delta of 0.3 ends
    // at 1.
    _zoom = std::clamp(_zoom + signal.Delta, 0.0f, 1.0f);
}

void SceneCameraPresenter::OnSwipe(InputSwipeSignal signal) {
    if (auto* listener = RaycastListener<ISwipeListener>(signal.Position)) {
        // The cast needs the signal's direction to use the same numbering as `SwipeDirection`.
        listener->OnSwipe(static_cast<SwipeDirection>(signal.Direction));
    }
}

void SceneCameraPresenter::OnMoveSceneCamera(const MoveSceneCameraSignal& signal) {
    if (signal.ToPosition) {
        GlideTo(signal.Position);
    } else {
        _velocity = signal.Velocity;
    }
}

void SceneCameraPresenter::OnCompleteLocationLoading() {
    const LocationData& location = LocationsCollection::Instance().RequireActiveLocation();
    // Clears what is left of the last coasting, which would otherwise carry the new location away
    // from its centre.
    _velocity = {};
    _zoom = location.DefaultZoom();
    ApplyZoom(location);
    Camera().Transform().SetPosition(AtDepth({0, 0}));
}

void SceneCameraPresenter::OnZoomOutScene() {
    const LocationData* location = &LocationsCollection::Instance().RequireActiveLocation();
    GameSessionData::Current().Lock(Hash());
    // The tween applies each step itself, because the late update skips zooming while the session
    // is paused.
    Tweens::To(*this, _zoom, 0, ZoomOutDuration)
        .OnUpdate(this, [this, location] { ApplyZoom(*location); })
        .OnComplete(this, [this] { GameSessionData::Current().Unlock(Hash()); });
}

void SceneCameraPresenter::GlideTo(Vector2 position) {
    // Clamped before measuring, so the duration fits the way the camera really goes.
    const Vector2 target = Clamp(position, LocationsCollection::Instance().RequireActiveLocation());
    const float distance = glm::distance(Vector2(Camera().Transform().Position()), target);
    GameSessionData::Current().Lock(Hash());
    const auto release = [this] { GameSessionData::Current().Unlock(Hash()); };
    // A target within one unit is not worth a tween: the camera stays and the lock is released at
    // once.
    if (distance <= 1) {
        release();
        return;
    }
    // A distance of 3 takes 0.3 s; a distance of 8 would take 0.8 s and is cut to 0.5 s.
    Tweens::Move(Camera().Transform(), AtDepth(target), std::min(distance / GlideSpeed, LongestGlide))
        .SetEase(Ease::InOutFlash)
        .OnComplete(this, release);
}

void SceneCameraPresenter::ApplyZoom(const LocationData& location) {
    const float widest = location.SceneSize().y * 0.5f;
    // The orthographic size is half the visible height. For a scene 20 high, zoom 0 gives 10, zoom
    // 0.5 gives 8.75 and zoom 1 gives 7.5.
    Camera().SetOrthographicSize(widest + (ClosestView * widest - widest) * std::clamp(_zoom, 0.0f, 1.0f));
}

Vector2 SceneCameraPresenter::Clamp(Vector2 position, const LocationData& location) const {
    // How far the centre may leave the origin: a scene 30 wide in a view 20 wide gives 5 either
    // way. A scene narrower than the view gives a negative reach, which crosses the bounds.
    const Vector2 reach = (location.SceneSize() - Camera().View().Size) * 0.5f;
    // Both parts are vertical: `x` lowers the bottom limit and `y` raises the top one, after
    // scaling from interface to scene units.
    const Vector2 extra = GameSessionData::Current().CameraVerticalOffset / CamerasManager::Instance().UI2SceneScale();
    return {ClampLowFirst(position.x, -reach.x, reach.x),
            ClampLowFirst(position.y, -reach.y - extra.x, reach.y + extra.y)};
}

Vector3 SceneCameraPresenter::AtDepth(Vector2 position) const {
    return {position, Camera().Transform().Position().z};
}

} // namespace Vesperlock::inline General::inline Presenters::inline Cameras
