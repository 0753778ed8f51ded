#pragma once

#include "Engine/Render/Particles/ParticleSettings.h"

namespace Vesperlock::Engine {

class DrawList;

struct Particle {
    /// A new one around the origin.
    static Particle Born(const ParticleSettings& settings);

    void Advance(const ParticleSettings& settings, float seconds);
    bool IsDead() const { return Age >= Life; }
    /// `offset` is added to its position.
    void Draw(const ParticleSettings& settings, Vector2 offset, DrawList& list) const;

    const Engine::Sprite* Sprite = nullptr;
    Engine::Color Color;
    /// Where in the world the emitter was at its birth.
    Vector2 Birthplace{};
    Vector2 Position{};
    Vector2 Velocity{};
    Vector2 WanderPhase{};
    float Size = 0;
    float Rotation = 0;
    float Spin = 0;
    float Age = 0;
    float Life = 0;
};

} // namespace Vesperlock::Engine
