#pragma once

#include "General/Controllers/Api/InputListeners.h"
#include "General/Presenters/Presenter.h"

#include <vector>

namespace Vesperlock::HiddenObjects::inline Data {
class HiddenObjectData;
}

namespace Vesperlock::HiddenObjects::inline Presenters {

/// The room behind its objects. A tap close to a listed object picks it up, so a finger need not be exact; any other
/// tap is a miss.
class HiddenObjectsBackgroundPresenter final : public Presenter<>, public ITapListener {
public:
    void OnTap(Vector3 position) override;

private:
    std::vector<HiddenObjectData*> _searchObjects;
};

} // namespace Vesperlock::HiddenObjects::inline Presenters
