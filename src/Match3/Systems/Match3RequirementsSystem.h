#pragma once

#include "General/Data/HashSet.h"
#include "General/Systems/System.h"
#include "Match3/Signals/Match3Signals.h"

namespace Vesperlock::Match3::inline Data {
class Match3RequirementData;
}

namespace Vesperlock::Match3::inline Systems {

/// Counts collected modifications against the goals, and announces the level solved once every goal is met.
class Match3RequirementsSystem final : public System {
public:
    void OnModificationCollected(const Match3ModificationCollectedSignal& signal);

private:
    void OnEnable() override;
    void OnDisable() override;

    HashSet<Match3RequirementData*> _requirements;
};

} // namespace Vesperlock::Match3::inline Systems
