#pragma once

#include "General/Signals/ISignal.h"

namespace Vesperlock::inline General::inline Signals {

/// `Pitch` counts only with `OverridePitch`; `Delay` is in seconds.
struct PlaySoundSignal : ISignal {
    int AudioRecordId = 0;
    float Pitch = 0;
    bool OverridePitch = false;
    float Delay = 0;
};

struct StopSoundSignal : ISignal {
    int AudioRecordId = 0;
};

} // namespace Vesperlock::inline General::inline Signals
