#pragma once

#include "General/Data/SessionData.h"
#include "Match3/Data/Match3LevelPreset.h"

#include <span>

namespace Vesperlock::Match3::inline Data {

/// The tuning of the level last loaded, for the views.
class Match3SessionData final : public SessionData {
public:
    static Match3SessionData& Current();

    /// The world size of one cell.
    Vector2 CellSize{};
    /// Moves, in cells per second.
    float DropSpeed = 0;
    /// What each step of a long fall adds to its speed.
    float DropSpeedMultiplierDelta = 0;
    /// The extent of x.
    int FieldRows = 0;
    /// The extent of y.
    int FieldColumns = 0;
    std::span<const Match3LevelPreset::DropData> DropData;
};

} // namespace Vesperlock::Match3::inline Data
