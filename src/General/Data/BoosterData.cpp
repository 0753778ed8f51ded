/*
 * Describes how boosters are read from content and announces their state changes. State and timer
 * are left out of the schema.
 */
#include "General/Data/BoosterData.h"

#include "Engine/Content/Schema.h"
#include "General/Data/Requirements/ItemRequirementData.h"

namespace Vesperlock::inline General::inline Data {

void BoosterData::Describe(Engine::Schema<BoosterData>& schema) {
    schema.Base<BaseData>();
    schema.Field("name", &BoosterData::_name).Required();
    schema.Field("requirement", &BoosterData::_requirement);
    // Requirement() dereferences this pointer without a test, so a record without a price must not
    // get through.
    schema.Expect("a price in 'requirement'",
                  [](const BoosterData& booster) { return booster._requirement != nullptr; });
}

void BoosterData::SetState(BoosterState state) {
    // Set before the callbacks run, so they read the new state.
    _state = state;
    OnStateChanged.Raise();
}

void ExtraTimeBoosterData::Describe(Engine::Schema<ExtraTimeBoosterData>& schema) {
    schema.Base<BoosterData>();
    schema.Field("extraTime", &ExtraTimeBoosterData::_extraTime).Required().AtLeast(0);
}

} // namespace Vesperlock::inline General::inline Data
