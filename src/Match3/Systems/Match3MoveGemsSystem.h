#pragma once

#include "Engine/Core/Math.h"
#include "General/Systems/System.h"

#include <vector>

namespace Vesperlock::Match3::inline Data {
class Match3ObjectData;
}

namespace Vesperlock::Match3::inline Systems {

/// Gravity, each frame: objects fall one cell, and at most one slides diagonally into a cell that nothing can reach
/// from straight above.
class Match3MoveGemsSystem final : public System {
private:
    void OnLateUpdate() override;
    /// Free for a fall: a cell without a foreground object that is not a generator.
    static bool IsCellEmpty(Vector2Int cell);
    /// Free for a slide: free for a fall, and nothing above will fall into it.
    static bool IsCellEmptyRecursively(Vector2Int cell);
    static bool CanMove(const Match3ObjectData* object);

    std::vector<Match3ObjectData*> _idleObjects;
};

} // namespace Vesperlock::Match3::inline Systems
