/*
 * Plays a pooled glow at a given point and returns it to its cache once the particles have died
 * out.
 */
#include "HiddenObjects/Presenters/HiddenObjectsBackHighlightEffectPresenter.h"

#include "Engine/Render/Particles/ParticleSystem.h"

namespace Vesperlock::HiddenObjects::inline Presenters {

void HiddenObjectsBackHighlightEffectPresenter::Describe(
    Engine::Schema<HiddenObjectsBackHighlightEffectPresenter>& schema) {
    schema.Field("particleSystem", &HiddenObjectsBackHighlightEffectPresenter::_particleSystem);
}

void HiddenObjectsBackHighlightEffectPresenter::Play(Engine::Transform& rootTransform, Vector3 position) {
    SetParent(rootTransform);
    // Set after the parent, so the glow lands on this world point wherever the root stands.
    Transform().SetPosition(position);
    StartRoutine(PlayInstructions());
}

Routine HiddenObjectsBackHighlightEffectPresenter::PlayInstructions() {
    // Must come before the wait, which would otherwise find nothing playing and despawn the glow
    // at once.
    _particleSystem->Play();
    co_await WaitWhile([this] { return _particleSystem->IsPlaying(); });
    HiddenObjectsBackHighlightEffectsCache::Instance().Despawn(*this);
}

} // namespace Vesperlock::HiddenObjects::inline Presenters
