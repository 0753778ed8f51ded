#include "HiddenObjects/Presenters/MysteryDarknessAnomalyPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Render/Material.h"
#include "Engine/Tween/Tweens.h"
#include "General/Managers/CamerasManager.h"
#include "General/Signals/Locations/LocationSignals.h"
#include "General/Signals/SceneSignals.h"
#include "General/Signals/SignalsManager.h"

namespace Vesperlock::HiddenObjects::inline Presenters {
namespace {

/// The light's scale at which the darkness has opened up over the whole screen.
constexpr float OpenScale = 20;
constexpr float CloseDuration = 0.5f;
constexpr float ReturnDuration = 1;
/// The middle of the screen, as a share of it, where the light leaves the room still.
constexpr float CalmLow = 0.3f;
constexpr float CalmHigh = 0.7f;
constexpr float PanSpeed = 5;

float PanDirection(float viewport) {
    return viewport < CalmLow ? 1.0f : viewport > CalmHigh ? -1.0f : 0.0f;
}

} // namespace

void MysteryDarknessAnomalyPresenter::Describe(Engine::Schema<MysteryDarknessAnomalyPresenter>& schema) {
    schema.Base<AnomalyPresenter>();
    schema.Field("pointTransform", &MysteryDarknessAnomalyPresenter::_pointTransform).Required();
    schema.Field("radius", &MysteryDarknessAnomalyPresenter::_radius).Range(0.01f, 1);
}

void MysteryDarknessAnomalyPresenter::Show() {
    AnomalyPresenter::Show();
    _pointTransform->SetLocalScale(OpenScale);
    _pointTransform->SetLocalPosition({0, 0, 0});
    Tweens::Scale(*_pointTransform, 1, CloseDuration);
}

void MysteryDarknessAnomalyPresenter::Hide() {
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
    parameters.Set("_Radius", _radius * _pointTransform->LocalScale().x);

    const Vector2 viewport(camera.WorldToViewport(light));
    const Vector2 direction(PanDirection(viewport.x), PanDirection(viewport.y));
    SignalsManager::Instance().Send(MoveSceneCameraSignal{.Velocity = direction * PanSpeed});
}

} // namespace Vesperlock::HiddenObjects::inline Presenters
