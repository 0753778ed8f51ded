#pragma once

#include "General/Systems/System.h"

#include <vector>

namespace Vesperlock::inline General::inline Data {
class ItemData;
}

namespace Vesperlock::inline General::inline Systems::inline Drop {

/// Placed in a location's scene: draws the drop of the visit while the scene loads.
class GenerateDropSystem final : public System {
public:
    void GenerateDrop();

private:
    void OnEnable() override { GenerateDrop(); }

    /// The items that may drop, by group; refilled by every visit.
    std::vector<ItemData*> _questItemsList;
    std::vector<ItemData*> _defaultItemsList;
    std::vector<ItemData*> _collectionItemsList;
};

} // namespace Vesperlock::inline General::inline Systems::inline Drop
