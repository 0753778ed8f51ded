#pragma once

#include "General/Data/Requirements/ItemRequirementData.h"

namespace Vesperlock::inline General::inline Data {

/// The price of entering a location, which grows with its level.
class LocationEnergyRequirementData final : public ItemRequirementData {
public:
    static void Describe(Engine::Schema<LocationEnergyRequirementData>& schema);

    int Count() const override;

private:
    int _locationId = 0;
    int _levelIncrement = 0;
};

} // namespace Vesperlock::inline General::inline Data
