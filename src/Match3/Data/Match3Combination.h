#pragma once

#include "Engine/Core/Math.h"

#include <vector>

namespace Vesperlock::Engine {
template <class T>
class Schema;
}

namespace Vesperlock::Match3::inline Data::inline Modifications {
class Match3Modification;
}

namespace Vesperlock::Match3::inline Data {

/// A match pattern, or a near-match that one move completes. Offsets are from the anchor's cell, (0, 0) the anchor.
struct Match3Combination {
    static void Describe(Engine::Schema<Match3Combination>& schema);

    std::vector<Vector2Int> Cells;
    /// Of a near-match: the cell that the move fills.
    Vector2Int AffectedCell{};
    /// The special that the match makes; null for a plain one.
    const Match3Modification* Modification = nullptr;
};

} // namespace Vesperlock::Match3::inline Data
