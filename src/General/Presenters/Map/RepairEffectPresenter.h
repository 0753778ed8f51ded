#pragma once

#include "General/Presenters/Presenter.h"

namespace Vesperlock::Engine {
class ParticleSystem;
}

namespace Vesperlock::inline General::inline Presenters {

/// The dust and sparks of a repair, which the broken building waits for.
class RepairEffectPresenter final : public Presenter<> {
public:
    static void Describe(Engine::Schema<RepairEffectPresenter>& schema);

    Routine PlayEffect();

private:
    float _effectTime = 0;
    Engine::Handle<Engine::ParticleSystem> _effectSystem;
};

} // namespace Vesperlock::inline General::inline Presenters
