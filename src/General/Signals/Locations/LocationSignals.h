#pragma once

#include "General/Signals/ISignal.h"

namespace Vesperlock::inline General::inline Signals::inline Locations {

struct BeginLocationLoadingSignal : ISignal {};

struct CompleteLocationLoadingSignal : ISignal {};

/// Play begins, and with it the timer.
struct LocationPlayingSignal : ISignal {};

/// The loaded scene is built; the switch may finish.
struct LocationReadySignal : ISignal {};

/// A mini-game's goal is met: the timer stops and the finale plays.
struct LocationSolvedSignal : IGatedSignal {};

/// The attempt was won. Only its first result, this or a failure, is delivered.
struct LocationSuccessSignal : IGatedSignal {};

/// The flag says whether the fail dialog opens.
struct LocationFailedSignal : IGatedSignal {
    bool ShowNotificationDialog = false;
};

struct LocationTimeoutSignal : IGatedSignal {};

struct HighlightBuildingSignal : ISignal {
    int BuildingId = 0;
    float Duration = 0;
};

struct HighlightLocationSignal : ISignal {
    int LocationId = 0;
    float Duration = 0;
};

} // namespace Vesperlock::inline General::inline Signals::inline Locations
