#pragma once

#include "Engine/Core/Math.h"
#include "Links/Data/LinksLevelPreset.h"

namespace Vesperlock::Links::inline Data {

/// An enabled cell of the running level.
struct LinksCellData {
    virtual ~LinksCellData() = default;

    /// The centre in field space, written by the cell's view.
    Vector3 Position{};
    Vector2Int GridPosition{};
    /// The colours of the tile whose home this is: the tile's own array, so that identity tells the tile.
    const LinksCellObject::ColorsArray* Colors = nullptr;
};

} // namespace Vesperlock::Links::inline Data
