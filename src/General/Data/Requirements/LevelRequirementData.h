#pragma once

#include "General/Data/Requirements/RequirementData.h"

namespace Vesperlock::inline General::inline Data {

/// The player has reached a level.
class LevelRequirementData final : public RequirementData {
public:
    static void Describe(Engine::Schema<LevelRequirementData>& schema);

    int Level() const { return _level; }

    using RequirementData::IsSatisfied;
    bool IsSatisfied() const override;

private:
    int _level = 0;
};

} // namespace Vesperlock::inline General::inline Data
