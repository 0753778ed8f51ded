/*
 * Stretches a single particle between two points and hands the effect back to its cache once the
 * particle system stops playing.
 */
#include "HiddenObjects/Presenters/HiddenObjectsLightningEffectPresenter.h"

#include "Engine/Render/Particles/ParticleSystem.h"

#include <glm/trigonometric.hpp>

#include <cmath>

namespace Vesperlock::HiddenObjects::inline Presenters {

void HiddenObjectsLightningEffectPresenter::Describe(Engine::Schema<HiddenObjectsLightningEffectPresenter>& schema) {
    schema.Field("particleSystem", &HiddenObjectsLightningEffectPresenter::_particleSystem);
}

void HiddenObjectsLightningEffectPresenter::Show(Vector3 startPoint, Vector3 endPoint) {
    Presenter::Show();
    // Depth is ignored. From (0, 0) to (3, 4) the particle gets size 5 and a rotation of about 53
    // degrees.
    const Vector2 span = Vector2(endPoint) - Vector2(startPoint);
    _particleSystem->SetStartSize(glm::length(span));
    _particleSystem->SetStartRotation(glm::degrees(std::atan2(span.y, span.x)));
    Transform().SetPosition(startPoint);
    // Has to come before the routine, whose wait would otherwise end at once and despawn the bolt
    // unseen.
    _particleSystem->Play();
    StartRoutine(ReturnWhenDone());
}

Routine HiddenObjectsLightningEffectPresenter::ReturnWhenDone() {
    co_await WaitWhile([this] { return _particleSystem->IsPlaying(); });
    HiddenObjectsLightningEffectsCache::Instance().Despawn(*this);
}

} // namespace Vesperlock::HiddenObjects::inline Presenters
