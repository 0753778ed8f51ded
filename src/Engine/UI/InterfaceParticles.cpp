/*
 * Collects the particle systems once on waking, marks them as shown at each canvas step and draws
 * them when the canvas paints this graphic. Systems added below the object later are not picked
 * up.
 */
#include "Engine/UI/InterfaceParticles.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Particles/ParticleSystem.h"

namespace Vesperlock::Engine {

void InterfaceParticles::OnWake() {
    for (ParticleSystem* system : Owner().FindComponentsInChildren<ParticleSystem>()) {
        system->SetDrawnByGraphic(true);
        _systems.emplace_back(system);
    }
}

void InterfaceParticles::OnCanvasStep() {
    for (const auto& system : _systems) {
        if (system) {
            system->MarkShown();
        }
    }
}

void InterfaceParticles::Draw(DrawList& list, Engine::Color inherited) const {
    for (const auto& system : _systems) {
        // A handle that no longer holds a system is skipped.
        if (system) {
            // The systems get the colour as an argument, so it is combined here again.
            system->DrawParticles(list, inherited * Color());
        }
    }
}

} // namespace Vesperlock::Engine
