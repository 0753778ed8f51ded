#pragma once

#include "General/Data/Reward/RewardData.h"

namespace Vesperlock::inline General::inline Data {

/// A reward that grows with the level of a location.
class LocationExperienceRewardData final : public RewardData {
public:
    static void Describe(Engine::Schema<LocationExperienceRewardData>& schema);

    int Count() const override;

private:
    int _locationId = 0;
    int _levelIncrement = 0;
};

} // namespace Vesperlock::inline General::inline Data
