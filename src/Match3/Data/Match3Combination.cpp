/*
 * Declares how a combination is read from content: its cells are mandatory, the special it makes
 * may be left out, and a pattern of fewer than three cells breaks the stated expectation.
 */
#include "Match3/Data/Match3Combination.h"

#include "Engine/Content/Schema.h"
#include "Match3/Data/Modifications/Match3Modification.h"

namespace Vesperlock::Match3::inline Data {

void Match3Combination::Describe(Engine::Schema<Match3Combination>& schema) {
    schema.Field("cells", &Match3Combination::Cells).Required();
    schema.Field("affectedCell", &Match3Combination::AffectedCell);
    schema.Field("modification", &Match3Combination::Modification).Optional();
    schema.Expect("at least three cells",
                  [](const Match3Combination& combination) { return combination.Cells.size() >= 3; });
}

} // namespace Vesperlock::Match3::inline Data
