/*
 * Works out a reward from the authored base count plus an increment for each level of a location.
 * The level is read at each call, so one record can grant more once the location has risen.
 */
#include "General/Data/Reward/LocationExperienceRewardData.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/Saturate.h"
#include "General/Data/Collections/LocationsCollection.h"

namespace Vesperlock::inline General::inline Data {

void LocationExperienceRewardData::Describe(Engine::Schema<LocationExperienceRewardData>& schema) {
    schema.Base<RewardData>();
    schema.Id<LocationData>("locationId", &LocationExperienceRewardData::_locationId);
    schema.Field("levelIncrement", &LocationExperienceRewardData::_levelIncrement).AtLeast(0);
}

int LocationExperienceRewardData::Count() const {
    const int level = LocationsCollection::Instance().GetLocationById(_locationId).Level();
    // Multiplying in 64 bits keeps a large increment from overflowing. A count of 20 and an
    // increment of 10 give 50 at level 3.
    return Engine::Saturate(RewardData::Count() + int64_t{_levelIncrement} * level);
}

} // namespace Vesperlock::inline General::inline Data
