/*
 * Prices entry as the base item count plus an increment for each level of the location, worked out
 * on each call so that the price follows the level.
 */
#include "General/Data/Requirements/LocationEnergyRequirementData.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/Saturate.h"
#include "General/Data/Collections/LocationsCollection.h"

namespace Vesperlock::inline General::inline Data {

void LocationEnergyRequirementData::Describe(Engine::Schema<LocationEnergyRequirementData>& schema) {
    schema.Base<ItemRequirementData>();
    schema.Id<LocationData>("locationId", &LocationEnergyRequirementData::_locationId);
    schema.Field("levelIncrement", &LocationEnergyRequirementData::_levelIncrement).AtLeast(0);
}

int LocationEnergyRequirementData::Count() const {
    const int level = LocationsCollection::Instance().GetLocationById(_locationId).Level();
    // The product is taken in 64 bits so that it cannot overflow before the sum is brought back to
    // int. A base of 10 and an increment of 5 give 20 at level 2.
    return Engine::Saturate(ItemRequirementData::Count() + int64_t{_levelIncrement} * level);
}

} // namespace Vesperlock::inline General::inline Data
