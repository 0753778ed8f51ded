#pragma once

#include "General/Presenters/Cache/ICacheable.h"
#include "General/Presenters/Cache/PrefabCache.h"
#include "General/Presenters/Presenter.h"

namespace Vesperlock::Engine {
class ParticleSystem;
}

namespace Vesperlock::HiddenObjects::inline Presenters {

/// One bolt of the bomb, a particle stretched from one point of the room to another. It goes back to its pool when
/// it has faded.
class HiddenObjectsLightningEffectPresenter final : public Presenter<>, public ICacheable {
public:
    static void Describe(Engine::Schema<HiddenObjectsLightningEffectPresenter>& schema);

    void Show(Vector3 startPoint, Vector3 endPoint);
    void OnDespawn() override {}

private:
    Routine ReturnWhenDone();

    Engine::Handle<Engine::ParticleSystem> _particleSystem;
};

class HiddenObjectsLightningEffectsCache final
    : public PrefabCache<HiddenObjectsLightningEffectsCache, HiddenObjectsLightningEffectPresenter> {};

} // namespace Vesperlock::HiddenObjects::inline Presenters
