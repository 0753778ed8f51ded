#pragma once

#include "General/Presenters/Cache/ICacheable.h"
#include "General/Presenters/Cache/PrefabCache.h"
#include "General/Presenters/Presenter.h"

namespace Vesperlock::Engine {
class ParticleSystem;
}

namespace Vesperlock::HiddenObjects::inline Presenters {

/// The glow behind an object that was just picked up. It goes back to its pool when its particles are gone.
class HiddenObjectsBackHighlightEffectPresenter final : public Presenter<>, public ICacheable {
public:
    static void Describe(Engine::Schema<HiddenObjectsBackHighlightEffectPresenter>& schema);

    /// Under the root, at a point of the overlay's world.
    void Play(Engine::Transform& rootTransform, Vector3 position);
    void OnDespawn() override {}

private:
    Routine PlayInstructions();

    Engine::Handle<Engine::ParticleSystem> _particleSystem;
};

class HiddenObjectsBackHighlightEffectsCache final
    : public PrefabCache<HiddenObjectsBackHighlightEffectsCache, HiddenObjectsBackHighlightEffectPresenter> {};

} // namespace Vesperlock::HiddenObjects::inline Presenters
