#pragma once

#include "General/Systems/System.h"

namespace Vesperlock::inline General::inline Data {
class LocationData;
}

namespace Vesperlock::Match3::inline Systems {

/// Empties the board's registries. The game never asks it to: the registries end with the board's scene.
class Match3UnloadSystem final : public System {
public:
    /// Deletes every goal, then every object, then every cell.
    void OnAnyLocationUnload(const LocationData& locationData);
};

} // namespace Vesperlock::Match3::inline Systems
