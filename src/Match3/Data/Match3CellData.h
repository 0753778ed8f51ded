#pragma once

#include "Engine/Core/Math.h"

#include <deque>

namespace Vesperlock::Match3::inline Data {

class Match3Object;

/// A cell of the running level's board.
struct Match3CellData {
    virtual ~Match3CellData() = default;

    bool Generator = false;
    Vector2Int GridPosition{};
    /// What the generator still produces before it draws from the drop table.
    std::deque<const Match3Object*> ObjectsQueue;
};

} // namespace Vesperlock::Match3::inline Data
