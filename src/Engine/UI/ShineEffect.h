#pragma once

#include "Engine/Core/Component.h"
#include "Engine/UI/CanvasParts.h"

namespace Vesperlock::Engine {

class Graphic;
class Material;

/// Sweeps a gleam across the graphic of its object, through a material that reads "_Shine".
class ShineEffect final : public Component, public ICanvasStep {
public:
    static void Describe(Schema<ShineEffect>& schema);

    /// From the start, also when a sweep is under way.
    void Play();

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCanvasStep() override;
    void Show(float progress);

    const Material* _material = nullptr;
    float _duration = 0.8f;
    /// With this it plays by itself, again and again, resting that many seconds in between.
    std::optional<float> _repeatAfter;

    Handle<Graphic> _graphic;
    std::optional<double> _startTime;
};

} // namespace Vesperlock::Engine
