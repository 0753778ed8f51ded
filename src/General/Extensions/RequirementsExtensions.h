#pragma once

#include "General/Data/Requirements/RequirementData.h"

namespace Vesperlock::inline General::inline Extensions::RequirementsExtensions {

/// Whether every entry passes. An empty list does; a missing entry does not.
bool IsSatisfied(const RequirementList& requirements);

/// `error` is that of the first entry that fails.
bool IsSatisfied(const RequirementList& requirements, ErrorData& error);

/// Pays all or nothing. Entries that name the same item are covered only by their sum.
bool Withdraw(const RequirementList& requirements, ErrorData& error);

} // namespace Vesperlock::inline General::inline Extensions::RequirementsExtensions
