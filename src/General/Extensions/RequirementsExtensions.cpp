/*
 * Checks and pays lists of requirements. Withdraw first tests each entry alone, then the totals
 * per item, and starts paying only when both pass.
 */
#include "General/Extensions/RequirementsExtensions.h"

#include "General/Data/Items/ItemData.h"
#include "General/Data/Requirements/ItemRequirementData.h"

#include <algorithm>
#include <map>

namespace Vesperlock::inline General::inline Extensions::RequirementsExtensions {
namespace {

bool AreSumsCovered(const RequirementList& requirements, ErrorData& error) {
    std::map<int, int64_t> sums;
    ItemRequirementList prices;
    for (const RequirementData* requirement : requirements) {
        if (const auto* price = dynamic_cast<const ItemRequirementData*>(requirement)) {
            sums[price->ItemId()] += price->Count();
            prices.push_back(price);
        }
    }
    // Runs after all sums are complete. With 5 in stock, two prices of 3 pass one by one, but
    // their sum of 6 does not, so the first of them reports the shortage for 6.
    for (const ItemRequirementData* price : prices) {
        if (const int64_t sum = sums[price->ItemId()]; price->Item().Count() < sum) {
            error = price->Shortage(sum);
            return false;
        }
    }
    return true;
}

} // namespace

bool IsSatisfied(const RequirementList& requirements) {
    return std::ranges::all_of(requirements,
                               [](const auto* entry) { return entry != nullptr && entry->IsSatisfied(); });
}

bool IsSatisfied(const RequirementList& requirements, ErrorData& error) {
    // Cleared first, so a missing entry does not report an error left by an earlier call.
    error = {};
    return std::ranges::all_of(requirements,
                               [&](const auto* entry) { return entry != nullptr && entry->IsSatisfied(error); });
}

bool Withdraw(const RequirementList& requirements, ErrorData& error) {
    if (!IsSatisfied(requirements, error) || !AreSumsCovered(requirements, error)) {
        return false;
    }
    // No null test here: the check above has refused lists with missing entries.
    for (const RequirementData* requirement : requirements) {
        requirement->Withdraw(error);
    }
    return true;
}

} // namespace Vesperlock::inline General::inline Extensions::RequirementsExtensions
