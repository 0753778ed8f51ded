#include "HiddenObjects/Presenters/MysteryDarknessPointerPresenter.h"

#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "General/Data/GameSessionData.h"
#include "General/Managers/CamerasManager.h"

namespace Vesperlock::HiddenObjects::inline Presenters {
namespace {

/// What is left of the glide after each frame.
constexpr float Inertia = 0.9f;
constexpr float SlowestGlide = 0.1f;

} // namespace

void MysteryDarknessPointerPresenter::OnDrag(Vector2 velocity) {
    _velocity = velocity;
}

void MysteryDarknessPointerPresenter::OnEnable() {
    Transform().SetPosition({0, 0, Transform().Position().z});
}

void MysteryDarknessPointerPresenter::OnLateUpdate() {
    if (glm::length(_velocity) <= SlowestGlide) {
        return;
    }
    Transform().SetPosition(WithinReach(Transform().Position() + Vector3(_velocity * Engine::Time::Delta(), 0)));
    _velocity *= Inertia;
}

Vector3 MysteryDarknessPointerPresenter::WithinReach(Vector3 position) {
    // Flung past the room's edge, where the camera can follow no further, or under the search list, the light could
    // never be taken up again.
    const auto& cameras = CamerasManager::Instance();
    Engine::Rect view = cameras.SceneCamera().View();
    const float list = GameSessionData::Current().CameraVerticalOffset.x / cameras.UI2SceneScale();
    view.Min.y += list;
    view.Size.y -= list;
    return {glm::clamp(Vector2(position), view.Min, view.Max()), position.z};
}

} // namespace Vesperlock::HiddenObjects::inline Presenters
