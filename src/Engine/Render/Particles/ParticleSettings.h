#pragma once

#include "Engine/Content/Codec.h"

namespace Vesperlock::Engine {

class Sprite;

/// A number drawn anew for each particle. Written as one number or as `[least, most]`.
struct Interval {
    float Min = 0;
    float Max = Min;

    float Pick() const;
};

template <>
struct Codec<Interval> {
    static Interval Read(const Node& node, ReadContext& context);
};

/// How particles are born, move and look. Lengths are in the object's units, times in seconds, angles in degrees
/// counter-clockwise from the right.
struct ParticleSettings {
    /// Emission starts after `Delay` and lasts `Duration`, or for ever in cycles of that length.
    float Delay = 0;
    float Duration = 1;
    bool Loop = false;
    /// Starts as if it had long been playing.
    bool Prewarm = false;
    /// Particles at the start of each cycle, per second, and per unit that the object travels.
    int Burst = 0;
    float Rate = 0;
    float RatePerUnit = 0;
    int MaxParticles = 64;

    /// They are born in a box of size `Area`, and from there at a distance of `Radius`.
    Vector2 Area{};
    Interval Radius;
    /// They stay behind when the object moves.
    bool WorldSpace = false;
    Interval Life{1};
    Interval Speed;
    /// Straight away from the centre when left out.
    std::optional<Interval> Direction;
    Vector2 Gravity{};
    /// How fast speed is lost, per second.
    float Drag = 0;
    /// How far each strays from its path, and how many times a second.
    Vector2 Wander{};
    float WanderRate = 0.3f;

    /// Each particle takes one of the sprites and one of the colours.
    std::vector<const Sprite*> Sprites;
    std::vector<Color> Colors;
    /// The width. The height keeps the sprite's proportions unless `Height` gives it.
    Interval Size{1};
    std::optional<float> Height;
    Interval Rotation;
    Interval Spin;
    /// Points the sprite's right side along its movement.
    bool AlignToMotion = false;
    /// The sprite's own when left out.
    std::optional<Vector2> Pivot;
    /// From 0 for paint to 1 for pure light.
    float Glow = 0;

    /// Factors, spread evenly from birth to death.
    std::vector<float> SizeOverLife;
    std::vector<float> AlphaOverLife;
    std::vector<Color> ColorOverLife;
};

} // namespace Vesperlock::Engine
