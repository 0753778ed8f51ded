/*
 * Draws 32-bit numbers from a 64-bit state and scales them into ranges. The two common generators
 * live in one run state and start from the environment's seed, one of them with its bits inverted.
 */
#include "Engine/Core/Random.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/RunState.h"

#include <algorithm>
#include <bit>

namespace Vesperlock::Engine {
namespace {

struct Generators {
    Random Shared{Application::Current().Environment().Seed};
    Random Cosmetic{~Application::Current().Environment().Seed};
};

} // namespace

Random& Random::Shared() {
    return RunState<Generators>().Shared;
}

Random& Random::Cosmetic() {
    return RunState<Generators>().Cosmetic;
}

void Random::Seed(int64_t seed) {
    _state = 0;
    Next();
    _state += static_cast<uint64_t>(seed);
    Next();
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    // Scales without a division: with a span of 6, a draw of 2^31 gives 3.
    return static_cast<int>(min + static_cast<int64_t>((Next() * span) >> 32));
}

float Random::Range(float min, float max) {
    constexpr float Steps = (1 << 24) - 1;
    const float value = min + (max - min) * (static_cast<float>(Next() >> 8) / Steps);
    // Rounding could pass a bound by a little, and std::clamp needs its bounds in order even when
    // the caller's are reversed.
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

uint32_t Random::Next() {
    const uint64_t state = _state;
    _state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return std::rotr(static_cast<uint32_t>(((state >> 18) ^ state) >> 27), static_cast<int>(state >> 59));
}

} // namespace Vesperlock::Engine
