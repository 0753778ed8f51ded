#pragma once

#include "Engine/Content/Schema.h"
#include "Match3/Data/Modifications/Match3Modification.h"

namespace Vesperlock::Match3::inline Data {

/// Two specials and what they become together, as a configuration can list them.
struct Match3CombinationConfiguration {
    static void Describe(Engine::Schema<Match3CombinationConfiguration>& schema) {
        schema.Field("alphaModification", &Match3CombinationConfiguration::AlphaModification);
        schema.Field("betaModification", &Match3CombinationConfiguration::BetaModification);
        schema.Field("resultModification", &Match3CombinationConfiguration::ResultModification);
    }

    const Match3Modification* AlphaModification = nullptr;
    const Match3Modification* BetaModification = nullptr;
    const Match3Modification* ResultModification = nullptr;
};

} // namespace Vesperlock::Match3::inline Data
