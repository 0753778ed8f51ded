#pragma once

#include "General/Signals/ISignal.h"

namespace Vesperlock::HiddenObjects::inline Data {
class HiddenObjectData;
}

namespace Vesperlock::HiddenObjects::inline Signals {

/// Asks the view that holds the object to pick it up; one that is not listed stays where it is.
struct PickupHiddenObjectSignal : ISignal {
    Data::HiddenObjectData* HiddenObjectData = nullptr;
};

/// Asks the view that holds the object to pulse its brightness.
struct HighlightHiddenObjectSignal : ISignal {
    Data::HiddenObjectData* HiddenObjectData = nullptr;
};

} // namespace Vesperlock::HiddenObjects::inline Signals
