#pragma once

#include "General/Data/Collection.h"
#include "Match3/Data/Match3RequirementData.h"

namespace Vesperlock::Match3::inline Data::inline Collections {

/// The goals of the running level.
class Match3RequirementsCollection final : public Collection<Match3RequirementsCollection, Match3RequirementData> {
public:
    /// The first goal of that modification; null when there is none.
    Match3RequirementData* GetRequirementByModification(const Match3Modification* modification) const {
        return FindFirst(
            [modification](const Match3RequirementData* goal) { return goal->Modification == modification; });
    }

    template <class Container>
    void GetRequirements(Container& set) const {
        GetElements(set);
    }

private:
    void OnWake() override {
        constexpr int PoolSize = 8;
        Collection::OnWake();
        InitializeCache(PoolSize);
    }
};

} // namespace Vesperlock::Match3::inline Data::inline Collections
