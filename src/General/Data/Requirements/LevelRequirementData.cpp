/*
 * Compares the active profile's level with an authored minimum, read afresh on each test. Failure
 * is not overridden here, so a failed test yields an empty error.
 */
#include "General/Data/Requirements/LevelRequirementData.h"

#include "Engine/Content/Schema.h"
#include "General/Data/Collections/ProfilesCollection.h"

namespace Vesperlock::inline General::inline Data {

void LevelRequirementData::Describe(Engine::Schema<LevelRequirementData>& schema) {
    schema.Field("level", &LevelRequirementData::_level).Required().AtLeast(0);
}

bool LevelRequirementData::IsSatisfied() const {
    return ProfilesCollection::Instance().GetActiveProfile().Level() >= _level;
}

} // namespace Vesperlock::inline General::inline Data
