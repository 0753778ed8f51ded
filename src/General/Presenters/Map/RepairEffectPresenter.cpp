/*
 * Plays a particle effect as a routine that ends once the effect has run for `_effectTime`, so
 * that a caller can wait for it.
 */
#include "General/Presenters/Map/RepairEffectPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/WaitInstruction.h"
#include "Engine/Render/Particles/ParticleSystem.h"

namespace Vesperlock::inline General::inline Presenters {

void RepairEffectPresenter::Describe(Engine::Schema<RepairEffectPresenter>& schema) {
    schema.Field("effectTime", &RepairEffectPresenter::_effectTime).AtLeast(0);
    schema.Field("effectSystem", &RepairEffectPresenter::_effectSystem);
}

Routine RepairEffectPresenter::PlayEffect() {
    _effectSystem->Play();
    // Goes by the particle system's own play time and not by a separate clock.
    while (_effectSystem->PlayTime() < _effectTime) {
        co_await NextFrame();
    }
}

} // namespace Vesperlock::inline General::inline Presenters
