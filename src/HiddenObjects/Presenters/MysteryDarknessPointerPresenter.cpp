#include "HiddenObjects/Presenters/MysteryDarknessPointerPresenter.h"

#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"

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
    Transform().SetPosition(Transform().Position() + Vector3(_velocity * Engine::Time::Delta(), 0));
    _velocity *= Inertia;
}

} // namespace Vesperlock::HiddenObjects::inline Presenters
