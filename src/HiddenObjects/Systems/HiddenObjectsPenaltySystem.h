#pragma once

#include "General/Systems/System.h"

#include <vector>

namespace Vesperlock::HiddenObjects::inline Data {
struct HiddenObjectsMissData;
}

namespace Vesperlock::HiddenObjects::inline Systems {

/// Takes time off the clock when the player taps about at random: enough misses in a short while cost seconds.
/// It applies in rooms without a limit too, whose timer stays at 0.
class HiddenObjectsPenaltySystem final : public System {
private:
    void OnLateUpdate() override;

    std::vector<HiddenObjectsMissData*> _misses;
};

} // namespace Vesperlock::HiddenObjects::inline Systems
