#pragma once

#include "Engine/Core/Math.h"
#include "General/Signals/ISignal.h"

#include <string>

namespace Vesperlock::inline General::inline Signals {

struct TutorialHideSignal : ISignal {};

/// Opens one more lit hole in the mask, at a world position.
struct TutorialShowMaskPointSignal : ISignal {
    Vector3 Position{};
    float Scale = 0;
};

/// `Message` is translated already.
struct TutorialShowMessageSignal : ISignal {
    Vector3 Position{};
    std::string Message;
};

struct TutorialShowPointerSignal : ISignal {
    Vector3 Position{};
    bool PlayTapAnimation = false;
    bool PlayZoomAnimation = false;
    bool PlayDragAnimation = false;
};

struct TutorialStepCompletedSignal : ISignal {
    std::string Step;
    int Index = 0;
};

struct TutorialTapOnBlockSignal : ISignal {};

} // namespace Vesperlock::inline General::inline Signals
