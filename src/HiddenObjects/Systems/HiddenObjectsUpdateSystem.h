#pragma once

#include "General/Systems/System.h"

#include <vector>

namespace Vesperlock::HiddenObjects::inline Data {
class HiddenObjectData;
}

namespace Vesperlock::HiddenObjects::inline Systems {

/// Lets queued objects into the search list, in the order of placement, while it has room and play is not paused.
class HiddenObjectsUpdateSystem final : public System {
private:
    void OnLateUpdate() override;

    std::vector<HiddenObjectData*> _searchObjects;
    std::vector<HiddenObjectData*> _queuedObjects;
};

} // namespace Vesperlock::HiddenObjects::inline Systems
