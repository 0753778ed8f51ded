#pragma once

#include "Engine/Content/Asset.h"
#include "General/Data/Requirements/ErrorData.h"

namespace Vesperlock::inline General::inline Data {

/// A condition on an action of the player, which can be tested and, for some kinds, paid.
class RequirementData : public Engine::Asset {
public:
    virtual bool IsSatisfied() const = 0;

    /// `error` says why not, and is empty on success.
    bool IsSatisfied(ErrorData& error) const {
        const bool isSatisfied = IsSatisfied();
        error = isSatisfied ? ErrorData() : Failure();
        return isSatisfied;
    }

    /// A kind with nothing to pay succeeds without being tested.
    virtual bool Withdraw(ErrorData& error) const {
        error = {};
        return true;
    }

private:
    virtual ErrorData Failure() const { return {}; }
};

using RequirementList = std::vector<const RequirementData*>;

} // namespace Vesperlock::inline General::inline Data
