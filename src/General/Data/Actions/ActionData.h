#pragma once

#include "Engine/Content/Asset.h"

namespace Vesperlock::inline General::inline Data::inline Actions {

/// One step of the scene that opens a quest.
class ActionData : public Engine::Asset {
public:
    /// Puts exactly one step on the instruction queue.
    virtual void Schedule() const = 0;
};

} // namespace Vesperlock::inline General::inline Data::inline Actions
