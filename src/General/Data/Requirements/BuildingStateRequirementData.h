/*
 * Declares a requirement that only tests a building's state and itself overrides nothing for
 * payment.
 */
#pragma once

#include "General/Data/Api/BuildingState.h"
#include "General/Data/Requirements/RequirementData.h"

namespace Vesperlock::inline General::inline Data {

/// A building is in one of some states.
class BuildingStateRequirementData final : public RequirementData {
public:
    static void Describe(Engine::Schema<BuildingStateRequirementData>& schema);

    int BuildingId() const { return _buildingId; }
    const std::vector<BuildingState>& RequiredStates() const { return _requiredStates; }

    using RequirementData::IsSatisfied;
    // Reads the state at the time of the call, so the answer can change while the requirement
    // stays the same.
    bool IsSatisfied() const override;

private:
    int _buildingId = 0;
    // Alternatives, of which the building has to be in one; their order does not matter.
    std::vector<BuildingState> _requiredStates;
};

} // namespace Vesperlock::inline General::inline Data
