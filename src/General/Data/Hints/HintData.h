#pragma once

#include "Engine/Content/Asset.h"

namespace Vesperlock::inline General::inline Data::inline Hints {

/// Describes the goal of a quest and leads the player to it.
class HintData : public Engine::Asset {
public:
    /// One translated line.
    virtual std::string GetDescription() const = 0;
    /// Queues the guide, which starts once the screen is free.
    virtual void ExecuteActions() const = 0;
};

} // namespace Vesperlock::inline General::inline Data::inline Hints
