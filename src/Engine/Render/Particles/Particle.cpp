/*
 * Gives a particle its random start, moves it step by step and turns it into one textured quad.
 * The random picks are all made in `Born`, so that `Advance` and `Draw` follow from the particle's
 * state and the settings alone.
 */
#include "Engine/Render/Particles/Particle.h"

#include "Engine/Core/Random.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Sprite.h"

#include <glm/trigonometric.hpp>

namespace Vesperlock::Engine {
namespace {

constexpr Interval AnyAngle{0, 360};
constexpr Interval AcrossBox{-0.5f, 0.5f};
/// Straying sideways and upward at different rates makes a drifting loop instead of a circle.
constexpr Vector2 WanderRates{1, 1.37f};

template <class T>
T OneOf(const std::vector<T>& choices) {
    return choices.empty() ? T{} : choices[Random::Cosmetic().Range(0, static_cast<int>(choices.size()))];
}

// With three stops and a progress of 0.75 the place is 1.5, halfway from the second stop to the
// third. At a progress of 1 there is no next stop, and the last one is used twice.
template <class T>
T Along(const std::vector<T>& stops, float progress, T otherwise) {
    if (stops.empty()) {
        return otherwise;
    }
    const float place = progress * static_cast<float>(stops.size() - 1);
    const auto index = static_cast<size_t>(place);
    return Lerp(stops[index], stops[std::min(index + 1, stops.size() - 1)], glm::fract(place));
}

} // namespace

Particle Particle::Born(const ParticleSettings& settings) {
    const float outward = AnyAngle.Pick();
    // Sharing the angle with the position sends the particle away from the centre even at a radius
    // of 0.
    const float heading = settings.Direction ? settings.Direction->Pick() : outward;
    const Vector2 inBox = settings.Area * Vector2{AcrossBox.Pick(), AcrossBox.Pick()};
    return {.Sprite = OneOf(settings.Sprites),
            .Color = OneOf(settings.Colors),
            .Position = inBox + Rotated({settings.Radius.Pick(), 0}, outward),
            .Velocity = Rotated({settings.Speed.Pick(), 0}, heading),
            .WanderPhase = {AnyAngle.Pick(), AnyAngle.Pick()},
            .Size = settings.Size.Pick(),
            .Rotation = settings.Rotation.Pick(),
            .Spin = settings.Spin.Pick(),
            .Life = settings.Life.Pick()};
}

void Particle::Advance(const ParticleSettings& settings, float seconds) {
    Age += seconds;
    // Dividing never turns the movement round, however long the step: a drag of 10 over 0.5
    // seconds leaves a sixth of the speed, where subtracting would leave minus four times.
    Velocity = (Velocity + settings.Gravity * seconds) / (1 + settings.Drag * seconds);
    Position += Velocity * seconds;
    Rotation += Spin * seconds;
}

void Particle::Draw(const ParticleSettings& settings, Vector2 offset, DrawList& list) const {
    if (Sprite == nullptr) {
        return;
    }
    const float progress = Age / Life;
    Engine::Color tint = Color * Along(settings.ColorOverLife, progress, {});
    tint.A *= Along(settings.AlphaOverLife, progress, 1.0f);
    const Vector2 size = Vector2(Size, settings.Height.value_or(Size * Sprite->Size().y / Sprite->Size().x)) *
                         Along(settings.SizeOverLife, progress, 1.0f);

    const Vector2 phase = glm::radians(WanderPhase);
    // Taking away the sine of the phase makes the stray 0 at birth, so that no particle starts off
    // its place.
    const Vector2 stray = glm::sin(phase + WanderRates * Radians(360 * settings.WanderRate * Age)) - glm::sin(phase);
    const Vector2 center = offset + Position + stray * settings.Wander;
    const float heading = settings.AlignToMotion ? glm::degrees(std::atan2(Velocity.y, Velocity.x)) : 0;
    const Vector2 right = Rotated({1, 0}, Rotation + heading);
    const Vector2 up(-right.y, right.x);
    const Vector2 pivot = settings.Pivot.value_or(Sprite->Pivot());

    const auto at = [&](Vector2 corner) {
        // Trim and pivot are fractions of the whole sprite: a trim from 0.25 with a pivot of 0.5
        // puts the left edge a quarter of the width left of the centre.
        const Vector2 point = (Sprite->Trim().Min + Sprite->Trim().Size * corner - pivot) * size;
        return Vertex{center + right * point.x + up * point.y, Sprite->Uv().Min + Sprite->Uv().Size * corner, tint};
    };
    list.AddQuad(&Sprite->Page(), {at({0, 0}), at({1, 0}), at({1, 1}), at({0, 1})});
}

} // namespace Vesperlock::Engine
