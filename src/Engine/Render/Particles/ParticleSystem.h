#pragma once

#include "Engine/Render/Particles/Particle.h"
#include "Engine/Render/Renderer.h"

namespace Vesperlock::Engine {

/// Emits, moves and draws particles. An effect of several kinds of particle is a system with others below it:
/// playing, stopping, clearing and the simulation speed reach those too. Switching it off stops and clears it.
class ParticleSystem final : public Renderer, private ParticleSettings {
public:
    static void Describe(Schema<ParticleSystem>& schema);

    /// Starts from the beginning, keeping the living particles. A loop that is emitting just goes on.
    void Play();
    /// Ends the emission; the living particles live on.
    void Stop();
    void Clear();
    /// While it or a system below it emits or has particles.
    bool IsPlaying() const;
    /// The simulated seconds since it began to play. They run on after the effect's end.
    float PlayTime() const { return static_cast<float>(_playTime); }
    std::span<const Particle> Particles() const { return _particles; }

    /// For the particles born from now on.
    void SetStartSize(float size) { Size = {size}; }
    void SetStartRotation(float degrees) { Rotation = {degrees}; }
    void SetSimulationSpeed(float speed);

    /// Hides it from the cameras, for an interface graphic that calls `DrawParticles` in its own turn.
    void SetDrawnByGraphic(bool isDrawnByGraphic) { _isDrawnByGraphic = isDrawnByGraphic; }
    /// That graphic calls this in each frame in which it is shown. Out of sight, an endless effect stands still.
    void MarkShown();
    /// This system's own. Changes the list's transform and colour.
    void DrawParticles(DrawList& list, Color tint) const;

    bool IsSeenBy(const Camera& camera) const override;
    void Draw(DrawList& list) const override { DrawParticles(list, {}); }

private:
    void OnEnable() override;
    void OnDisable() override;

    void Start();
    void OnAnimation();
    void Simulate(float seconds);
    void EmitBursts(double time, Vector2 position);
    void EmitStream(float seconds, Vector2 position);
    void Spawn(Vector2 birthplace, float age);

    bool _playOnWake = false;
    bool _isDrawnByGraphic = false;
    bool _isEmitting = false;
    uint64_t _shownFrame = 0;
    float _simulationSpeed = 1;
    double _playTime = 0;
    bool _hasPlayed = false;
    int _cyclesBegun = 0;
    /// The part of a particle that the rates have earned so far.
    float _owed = 0;
    /// Empty until the first frame of a play, so that an effect may be played and then put in place.
    std::optional<Vector2> _lastPosition;
    std::vector<Particle> _particles;
};

} // namespace Vesperlock::Engine
