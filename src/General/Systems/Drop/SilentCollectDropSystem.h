#pragma once

#include "General/Systems/System.h"

namespace Vesperlock::inline General::inline Systems::inline Drop {

/// Credits the grants that need no show: when the screen is free, and at the latest when the application stops.
class SilentCollectDropSystem final : public System {
private:
    void OnLateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

} // namespace Vesperlock::inline General::inline Systems::inline Drop
