#pragma once

#include "Engine/UI/CanvasParts.h"
#include "Engine/UI/Graphic.h"

namespace Vesperlock::Engine {

class ParticleSystem;

/// Draws the particle systems on and below its object in its turn on the canvas, faded and clipped like any graphic.
/// Their figures are canvas units, so an effect made for the scene needs a scale of 100.
class InterfaceParticles final : public Graphic, public ICanvasStep {
public:
    InterfaceParticles() { SetTakesTouches(false); }

private:
    void OnWake() override;
    void OnCanvasStep() override;
    void Draw(DrawList& list, Engine::Color inherited) const override;

    std::vector<Handle<ParticleSystem>> _systems;
};

} // namespace Vesperlock::Engine
