#pragma once

#include <cstdint>

namespace Vesperlock::Engine {

/// A PCG generator with ranges of its own, so that a seed gives the same draws on every platform.
class Random {
public:
    explicit Random(int64_t seed = 0) { Seed(seed); }

    /// The generator of the game's rules.
    static Random& Shared();
    /// The generator of shakes and particles, kept apart so that decoration never changes what the rules draw.
    static Random& Cosmetic();

    void Seed(int64_t seed);
    /// The upper bound is excluded; an empty range gives `min`.
    int Range(int min, int max);
    /// Both bounds are included.
    float Range(float min, float max);

private:
    uint32_t Next();

    uint64_t _state = 0;
};

} // namespace Vesperlock::Engine
