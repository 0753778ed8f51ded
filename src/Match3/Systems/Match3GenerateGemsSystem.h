#pragma once

#include "General/Data/HashSet.h"
#include "General/Systems/System.h"
#include "Match3/Data/Match3LevelPreset.h"

#include <array>

namespace Vesperlock::Match3::inline Data {
struct Match3CellData;
}

namespace Vesperlock::Match3::inline Systems {

/// Fills every empty generator cell, each frame: first from the cell's queue, then by a weighted draw that makes a
/// colour less likely the more gems of it lie beside and below the cell.
class Match3GenerateGemsSystem final : public System {
public:
    /// The row of the drop table that fills `cell`.
    int GenerateDrop(std::span<const Match3LevelPreset::DropData> drop, Vector2Int cell);
    /// A row's chance at the cell last filled by a draw.
    float DropChance(int row) const { return _dropChances[row]; }

private:
    void OnLateUpdate() override;
    void FillSameObjectsArray(const Match3Modification* color, Vector2Int cell);
    float CalculateChanceReduce() const;

    HashSet<Match3CellData*> _cells;
    std::array<int, 12> _sameObjectsArray{};
    std::vector<float> _dropChances;
};

} // namespace Vesperlock::Match3::inline Systems
