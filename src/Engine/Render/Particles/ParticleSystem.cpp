/*
 * Runs an effect's clock, births and deaths, and hands the living particles to a draw list. `Play`
 * merely resets the state; from then on `OnAnimation` calls `Simulate` in each frame, which ages
 * the particles, drops the dead and lets bursts and the stream add new ones through `Spawn`. An
 * empty `_lastPosition` marks a play whose first step is still to come, which is when a prewarm is
 * due.
 */
#include "Engine/Render/Particles/ParticleSystem.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Sprite.h"

#include <glm/ext/matrix_transform.hpp>

#include <algorithm>

namespace Vesperlock::Engine {
namespace {

constexpr float PrewarmStep = 0.1f;

template <class Action>
void ForEachSystem(SceneObject& root, Action action) {
    root.Visit([&](const SceneObject& object) {
        if (auto* system = object.FindComponent<ParticleSystem>()) {
            action(*system);
        }
    });
}

} // namespace

void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
    schema.Base<Renderer>();
    schema.Field("playOnWake", &ParticleSystem::_playOnWake);

    // The settings are a private base, so only here can their members be seen as the system's.
    const auto setting = [&]<class Value>(std::string_view name, Value ParticleSettings::* member) -> Field& {
        return schema.Field(name, static_cast<Value ParticleSystem::*>(member));
    };
    setting("delay", &ParticleSettings::Delay).AtLeast(0);
    // `EmitBursts` divides by the duration, so it must not be 0.
    setting("duration", &ParticleSettings::Duration).AtLeast(0.01);
    setting("loop", &ParticleSettings::Loop);
    setting("prewarm", &ParticleSettings::Prewarm);
    setting("burst", &ParticleSettings::Burst).Range(0, 2000);
    setting("rate", &ParticleSettings::Rate).Range(0, 2000);
    setting("ratePerUnit", &ParticleSettings::RatePerUnit).Range(0, 2000);
    setting("maxParticles", &ParticleSettings::MaxParticles).Range(1, 2000);

    setting("area", &ParticleSettings::Area).AtLeast(0);
    setting("radius", &ParticleSettings::Radius).AtLeast(0);
    setting("worldSpace", &ParticleSettings::WorldSpace);
    // `Particle::Draw` divides by the life, so it must not be 0.
    setting("lifetime", &ParticleSettings::Life).Range(0.01, 600);
    setting("speed", &ParticleSettings::Speed);
    setting("direction", &ParticleSettings::Direction);
    setting("gravity", &ParticleSettings::Gravity);
    setting("drag", &ParticleSettings::Drag).AtLeast(0);
    setting("wander", &ParticleSettings::Wander);
    setting("wanderRate", &ParticleSettings::WanderRate);

    setting("sprites", &ParticleSettings::Sprites);
    setting("colors", &ParticleSettings::Colors);
    setting("size", &ParticleSettings::Size).AtLeast(0);
    setting("height", &ParticleSettings::Height);
    setting("rotation", &ParticleSettings::Rotation);
    setting("spin", &ParticleSettings::Spin);
    setting("alignToMotion", &ParticleSettings::AlignToMotion);
    setting("pivot", &ParticleSettings::Pivot);
    setting("glow", &ParticleSettings::Glow).Range(0, 1);
    setting("sizeOverLife", &ParticleSettings::SizeOverLife).AtLeast(0);
    setting("alphaOverLife", &ParticleSettings::AlphaOverLife).Range(0, 1);
    setting("colorOverLife", &ParticleSettings::ColorOverLife);
    schema.Expect("a burst no larger than maxParticles",
                  [](const ParticleSystem& system) { return system.Burst <= system.MaxParticles; });
}

void ParticleSystem::Play() {
    ForEachSystem(Owner(), [](ParticleSystem& system) { system.Start(); });
}

void ParticleSystem::Stop() {
    ForEachSystem(Owner(), [](ParticleSystem& system) { system._isEmitting = false; });
}

void ParticleSystem::Clear() {
    ForEachSystem(Owner(), [](ParticleSystem& system) { system._particles.clear(); });
}

bool ParticleSystem::IsPlaying() const {
    bool isPlaying = false;
    ForEachSystem(Owner(), [&](const ParticleSystem& system) {
        isPlaying = isPlaying || (system.IsRunning() && (system._isEmitting || !system._particles.empty()));
    });
    return isPlaying;
}

void ParticleSystem::SetSimulationSpeed(float speed) {
    ForEachSystem(Owner(), [=](ParticleSystem& system) { system._simulationSpeed = std::max(speed, 0.0f); });
}

void ParticleSystem::MarkShown() {
    _shownFrame = Time::Frame();
}

void ParticleSystem::DrawParticles(DrawList& list, Color tint) const {
    const Vector2 scale = Transform().Scale();
    if (scale.x * scale.y == 0) {
        return;
    }
    // In world space the matrix only scales, so each birthplace is divided by the scale to end up
    // where it was: at scale 2 a birthplace of 10 goes in as 5. A scale of 0 has to be turned away
    // before that.
    list.SetTransform(WorldSpace ? glm::scale(glm::mat4(1), Vector3(scale, 1)) : Transform().LocalToWorld());
    list.SetColor(tint, Glow);
    for (const Particle& particle : _particles) {
        particle.Draw(*this, WorldSpace ? particle.Birthplace / scale : Vector2(0), list);
    }
}

bool ParticleSystem::IsSeenBy(const Camera& camera) const {
    return !_isDrawnByGraphic && !_particles.empty() && Renderer::IsSeenBy(camera);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    Application::Current().On(FramePhase::Animation).Add<&ParticleSystem::OnAnimation>(this);
    if (_playOnWake) {
        Play();
    }
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Application::Current().On(FramePhase::Animation).Remove<&ParticleSystem::OnAnimation>(this);
    _isEmitting = false;
    _particles.clear();
}

void ParticleSystem::Start() {
    if (Loop && _isEmitting) {
        return;
    }
    _particles.reserve(MaxParticles);
    _isEmitting = true;
    _hasPlayed = true;
    _playTime = 0;
    _cyclesBegun = 0;
    _owed = 0;
    // Otherwise an object moved since its last play would emit along the whole way from there.
    _lastPosition.reset();
}

void ParticleSystem::OnAnimation() {
    // A loop marked in frame 9 still moves in frame 10 and halts in frame 11. Its clock halts too,
    // so no births pile up. One that is stopped or does not loop runs on unseen, and so comes to
    // its end.
    if (_isDrawnByGraphic && Loop && _isEmitting && _shownFrame + 1 < Time::Frame()) {
        return;
    }
    if (Prewarm && _isEmitting && !_lastPosition) {
        // Covers the delay and the longest life, by when the first particles have died: a delay of
        // 0.5 and a life of up to 2 make 25 steps.
        for (int step = RoundToInt((Delay + Life.Max) / PrewarmStep); step > 0; --step) {
            Simulate(PrewarmStep);
        }
    }
    if (_hasPlayed) {
        Simulate(Time::Delta() * _simulationSpeed);
    }
}

void ParticleSystem::Simulate(float seconds) {
    // The living move and die before the births. That frees places under the limit, and newborns,
    // which `Spawn` ages by itself, are not moved twice.
    for (Particle& particle : _particles) {
        particle.Advance(*this, seconds);
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.IsDead(); });

    const double from = _playTime - Delay;
    _playTime += seconds;
    if (_isEmitting) {
        const Vector2 position = Transform().Position();
        if (const double to = _playTime - Delay; to >= 0) {
            // Settled first because the stream's time depends on it. The last step still emits,
            // but only up to the end: with a duration of 1, a step from 0.9 to 1.1 streams for 0.1
            // seconds.
            _isEmitting = Loop || to < Duration;
            EmitBursts(to, position);
            EmitStream(static_cast<float>((_isEmitting ? to : Duration) - std::max(from, 0.0)), position);
        }
        _lastPosition = position;
    }
}

void ParticleSystem::EmitBursts(double time, Vector2 position) {
    const int cycles = Loop ? static_cast<int>(time / Duration) + 1 : 1;
    // A step that passes several cycle starts gives a single burst: with a duration of 1, going
    // from 0.5 to 2.5 raises the count from 1 to 3 and fires once.
    if (std::exchange(_cyclesBegun, cycles) < cycles) {
        for (int index = 0; index < Burst; ++index) {
            Spawn(position, 0);
        }
    }
}

/// Spreads the births over the frame's time and path, so that a fast trail has no clumps.
void ParticleSystem::EmitStream(float seconds, Vector2 position) {
    // The old position, seen in the object's own space, gives the travel in its units: at scale 2,
    // a way of 4 in the world counts as 2.
    const Vector2 start = _lastPosition.value_or(position);
    const float travel =
        RatePerUnit > 0 ? glm::length(Vector2(Transform().ToLocal({start, Transform().Position().z}))) : 0;
    // The cap keeps a long frame or a far jump from asking for endless births.
    const float earned = std::min(Rate * seconds + RatePerUnit * travel, static_cast<float>(MaxParticles));
    _owed += earned;
    while (_owed >= 1) {
        _owed -= 1;
        // What is still owed was earned after this birth. With 0.5 left over and 2 earned, the
        // births lie 0.75 and 0.25 of the step back, and 0.5 stays owed.
        const float ago = _owed / earned;
        Spawn(Lerp(position, start, ago), seconds * ago);
    }
}

void ParticleSystem::Spawn(Vector2 birthplace, float age) {
    // A birth refused here is not made up for later.
    if (std::ssize(_particles) >= MaxParticles) {
        return;
    }
    Particle particle = Particle::Born(*this);
    particle.Birthplace = birthplace;
    if (WorldSpace) {
        // The matrix for world space has no rotation, so the object's is worked in at birth. An
        // aligned sprite already gets it through its velocity and would be turned twice.
        const float turn = Transform().Rotation();
        particle.Position = Rotated(particle.Position, turn);
        particle.Velocity = Rotated(particle.Velocity, turn);
        particle.Rotation += AlignToMotion ? 0 : turn;
    }
    particle.Advance(*this, age);
    if (!particle.IsDead()) {
        _particles.push_back(particle);
    }
}

} // namespace Vesperlock::Engine
