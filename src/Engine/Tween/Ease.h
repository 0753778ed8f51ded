#pragma once

namespace Vesperlock::Engine {

/// After `Linear` come the three forms of one curve after another; `Evaluate` relies on that order.
enum class Ease {
    Linear,
    // clang-format off
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
    InOutFlash,
};

/// Maps a time from 0 to 1 to a progress that is exactly 0 and 1 at the ends.
float Evaluate(Ease ease, float time);

} // namespace Vesperlock::Engine

namespace Vesperlock {
using Engine::Ease;
}
