/*
 * Checks a building's current state against a list of accepted ones, looking the building up by id
 * on each check.
 */
#include "General/Data/Requirements/BuildingStateRequirementData.h"

#include "Engine/Content/Schema.h"
#include "General/Data/Collections/BuildingsCollection.h"
#include "General/Extensions/ArrayExtensions.h"

namespace Vesperlock::inline General::inline Data {

void BuildingStateRequirementData::Describe(Engine::Schema<BuildingStateRequirementData>& schema) {
    schema.Id<BuildingData>("buildingId", &BuildingStateRequirementData::_buildingId);
    schema.Field("requiredStates", &BuildingStateRequirementData::_requiredStates).Required();
}

bool BuildingStateRequirementData::IsSatisfied() const {
    // One match is enough: with two states listed, either will do. An empty list could never be
    // met.
    return ArrayExtensions::Contains(_requiredStates, BuildingsCollection::Instance().Require(_buildingId).State());
}

} // namespace Vesperlock::inline General::inline Data
