/*
 * Turns an ease and a time into a progress. The table holds the In form of each curve; Out is that
 * form turned around, and InOut joins a half of each. Eases that do not fit this scheme are
 * answered before the table is read.
 */
#include "Engine/Tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Vesperlock::Engine {
namespace {

// Dips below 0 at first for a positive overshoot. At t = 1 the overshoot cancels out and leaves 1.
float Back(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

float Bounce(float t) {
    // Runs backwards, from 2.75 down to 0. The floors let the arcs meet at zero: at x = 1 the
    // first gives 1 - 1 and the second 1 - 0.25 - 0.75.
    const float x = (1 - t) * 2.75f;
    const auto arc = [x](float middle, float floor) { return 1 - (x - middle) * (x - middle) - floor; };
    if (x < 1) {
        return arc(0, 0);
    }
    if (x < 2) {
        return arc(1.5f, 0.75f);
    }
    return x < 2.5f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

using Curve = float (*)(float);

constexpr float Overshoot = 1.70158f;

// In the order of the enum's groups of three, since `Evaluate` finds a curve by number.
constexpr std::array<Curve, 7> InCurves{
    [](float t) { return 1 - std::cos(t * std::numbers::pi_v<float> / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return Back(t, Overshoot); },
    Bounce,
};

float InOut(Curve in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

float Evaluate(Ease ease, float time) {
    // A curve may miss its ends: the exponential one gives 2^-10 at 0.
    if (time <= 0 || time >= 1) {
        return time <= 0 ? 0 : 1;
    }
    switch (ease) {
    case Ease::Linear:
        return time;
    case Ease::InOutFlash:
        return time * time * (3 - 2 * time);
    case Ease::InOutBack:
        return InOut([](float t) { return Back(t, Overshoot * 1.525f); }, time);
    default:
        break;
    }
    // InCubic is 7, so its index 6 picks entry 2, and remainder 0 the In form. InOutFlash would
    // give entry 7, past the table, hence its own case above.
    const auto index = static_cast<size_t>(ease) - 1;
    const Curve in = InCurves.at(index / 3);
    if (index % 3 == 0) {
        return in(time);
    }
    return index % 3 == 1 ? 1 - in(1 - time) : InOut(in, time);
}

} // namespace Vesperlock::Engine
