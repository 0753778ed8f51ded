#pragma once

#include "Engine/Core/Math.h"
#include "General/Signals/ISignal.h"

// Positions are in screen pixels, with z 0.
namespace Vesperlock::inline General::inline Signals::inline Input {

struct InputBackSignal : ISignal {};

/// A finger went down that may become a tap.
struct InputBeginTapSignal : ISignal {
    Vector3 Position{};
};

struct InputTapSignal : ISignal {
    Vector3 Position{};
};

/// `Position` is where the drag started.
struct InputBeginDragSignal : ISignal {
    Vector3 Position{};
};

/// `Velocity` is in pixels per second.
struct InputDragSignal : ISignal {
    Vector3 Position{};
    Vector2 Velocity{};
};

struct InputEndDragSignal : ISignal {
    Vector3 Position{};
};

/// `Position` is where the swipe started; `Direction` is a `SwipeDirection`.
struct InputSwipeSignal : ISignal {
    Vector3 Position{};
    int Direction = 0;
};

/// One step of a pinch: 1 - 1 / the step's scale factor.
struct InputZoomSignal : ISignal {
    float Delta = 0;
};

} // namespace Vesperlock::inline General::inline Signals::inline Input
