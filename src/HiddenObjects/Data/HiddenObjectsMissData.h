#pragma once

#include "Engine/Core/Math.h"

namespace Vesperlock::HiddenObjects::inline Data {

/// One live miss. It counts by being in `HiddenObjectsMissesCollection`; no rule reads its fields.
struct HiddenObjectsMissData {
    Vector3 Position{};
    float Timer = 0;
};

} // namespace Vesperlock::HiddenObjects::inline Data
