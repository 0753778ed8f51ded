/*
 * Drives the darkness from one transform, whose position is the centre of the light and whose
 * scale sets its size. Show, Hide and the end of the location only tween that transform; the late
 * update turns it into shader parameters each frame while the anomaly is visible, and asks the
 * scene camera to pan according to where the light stands on the screen.
 */
#include "HiddenObjects/Presenters/MysteryDarknessAnomalyPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Render/Material.h"
#include "Engine/Tween/Tweens.h"
#include "General/Managers/CamerasManager.h"
#include "General/Signals/Locations/LocationSignals.h"
#include "General/Signals/SceneSignals.h"
#include "General/Signals/SignalsManager.h"
#include "HiddenObjects/Presenters/EdgePan.h"

namespace Vesperlock::HiddenObjects::inline Presenters {
namespace {

/// The light's scale at which the darkness has opened up over the whole screen.
constexpr float OpenScale = 20;
// Also the time the darkness takes to open again, in Hide and after success.
constexpr float CloseDuration = 0.5f;
constexpr float ReturnDuration = 1;
/// The light leaves the room still in the middle two fifths of the screen.
constexpr EdgePan LightPan{.CalmLow = 0.3f, .CalmHigh = 0.7f, .Speed = 5};

} // namespace

void MysteryDarknessAnomalyPresenter::Describe(Engine::Schema<MysteryDarknessAnomalyPresenter>& schema) {
    schema.Base<AnomalyPresenter>();
    schema.Field("pointTransform", &MysteryDarknessAnomalyPresenter::_pointTransform).Required();
    schema.Field("radius", &MysteryDarknessAnomalyPresenter::_radius).Range(0.01f, 1);
}

void MysteryDarknessAnomalyPresenter::Show() {
    AnomalyPresenter::Show();
    // Set at once, so that the darkness closes in from fully open, and from the centre even if the
    // light was left elsewhere.
    _pointTransform->SetLocalScale(OpenScale);
    _pointTransform->SetLocalPosition({0, 0, 0});
    Tweens::Scale(*_pointTransform, 1, CloseDuration);
}

void MysteryDarknessAnomalyPresenter::Hide() {
    // The base hides only when the tween has ended; hidden at once, the anomaly would get no more
    // late updates past the visibility check and the opening would not be drawn.
    Tweens::Scale(*_pointTransform, OpenScale, CloseDuration).OnComplete(this, [this] { AnomalyPresenter::Hide(); });
}

void MysteryDarknessAnomalyPresenter::OnEnable() {
    SignalsManager::Instance().AddListener<LocationSuccessSignal, &MysteryDarknessAnomalyPresenter::OnLocationSuccess>(
        this);
    AnomalyPresenter::OnEnable();
}

void MysteryDarknessAnomalyPresenter::OnDisable() {
    SignalsManager::Instance()
        .RemoveListener<LocationSuccessSignal, &MysteryDarknessAnomalyPresenter::OnLocationSuccess>(this);
    AnomalyPresenter::OnDisable();
}

void MysteryDarknessAnomalyPresenter::OnLocationSuccess() {
    // The move and the scaling start together: the light is fully open after 0.5 s and back at the
    // centre after 1 s. Only then does Hide run, which spends another 0.5 s on its own tween
    // before the base hides.
    Tweens::Sequence(this)
        .Append(Tweens::LocalMove(*_pointTransform, {0, 0, 0}, ReturnDuration))
        .Join(Tweens::Scale(*_pointTransform, OpenScale, CloseDuration))
        .OnComplete(this, [this] { Hide(); });
}

void MysteryDarknessAnomalyPresenter::OnLateUpdate() {
    if (!IsVisible()) {
        return;
    }
    // The light lies in the room, so the room's camera says where it is on the screen.
    const auto& cameras = CamerasManager::Instance();
    const Engine::Camera& camera = cameras.SceneCamera();
    const Vector3 light = _pointTransform->Position();
    const Vector3 screen = camera.WorldToScreen(light);
    Engine::ShaderParameters& parameters = cameras.MysteryDarknessMaterial()->Parameters();
    parameters.Set("_Pos", Vector4(screen, 0));
    // With the default radius of 0.18, scale 1 gives 0.18 of the screen's height and scale 20
    // gives 3.6, more than enough to clear the screen.
    parameters.Set("_Radius", _radius * _pointTransform->LocalScale().x);

    const Vector2 viewport(camera.WorldToViewport(light));
    SignalsManager::Instance().Send(MoveSceneCameraSignal{.Velocity = LightPan.VelocityAt(viewport)});
}

} // namespace Vesperlock::HiddenObjects::inline Presenters
