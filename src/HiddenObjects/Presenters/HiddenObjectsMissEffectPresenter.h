#pragma once

#include "General/Presenters/Cache/ICacheable.h"
#include "General/Presenters/Cache/PrefabCache.h"
#include "General/Presenters/Presenter.h"

namespace Vesperlock::Engine {
class ParticleSystem;
}

namespace Vesperlock::HiddenObjects::inline Presenters {

/// The puff where a tap found nothing. While it plays, its miss counts toward the time penalty.
class HiddenObjectsMissEffectPresenter final : public Presenter<>, public ICacheable {
public:
    static void Describe(Engine::Schema<HiddenObjectsMissEffectPresenter>& schema);

    /// At a point of the overlay's world.
    void Play(Vector3 position);
    void OnDespawn() override {}

private:
    Routine PlayInstructions();

    Engine::Handle<Engine::ParticleSystem> _particleSystem;
    int _missAudioRecordId = 0;
};

class HiddenObjectsMissEffectsCache final
    : public PrefabCache<HiddenObjectsMissEffectsCache, HiddenObjectsMissEffectPresenter> {};

} // namespace Vesperlock::HiddenObjects::inline Presenters
