/*
 * Makes sure that every random gem of a level can get a colour unlike its neighbours, whatever
 * colours the random gems before it took. The colours on offer are gathered from the level's drop
 * table, then each random gem is weighed against its four neighbours. Colours are compared by the
 * address of their modification, so two cells match when they refer to the same one.
 */
#include "ContentCheck/Rules/Rules.h"
#include "Match3/Data/Match3LevelPreset.h"
#include "Match3/Data/Match3Object.h"
#include "Match3/Data/Modifications/Match3Modifications.h"

#include <algorithm>
#include <set>

namespace Vesperlock::ContentCheck {
namespace {

using Match3::Match3GemModification;
using Match3::Match3Layer;
using Match3::Match3LevelPreset;
using Match3::Match3Modification;

/// The object that a cell of the level starts with on top; null for none.
const Match3::Match3Object* ForegroundOf(const Match3LevelPreset::Cell& cell) {
    for (const Match3::Match3Object* object : cell.Objects) {
        if (object->Layer() == Match3Layer::Foreground) {
            return object;
        }
    }
    return nullptr;
}

// Accepts null, so a cell without a foreground object is simply not random.
bool IsRandom(const Match3::Match3Object* object) {
    return object != nullptr && std::ranges::any_of(object->Modifications(), [](const Match3Modification* held) {
               return held->Is<Match3::Match3RandomGemModification>();
           });
}

/// A random gem is coloured when the level loads, column by column from the left and each top down, in a colour of
/// the drop table that none of its four neighbours has. Those coloured before it may each have taken one more.
void CheckColors(const Match3LevelPreset& preset, const std::set<const Match3Modification*>& offered, Report& report) {
    const Match3LevelPreset::CellGrid& field = preset.Field();
    for (int x = 0; x < field.Rows(); ++x) {
        for (int y = 0; y < field.Columns(); ++y) {
            if (!field.At({x, y}).Enabled || !IsRandom(ForegroundOf(field.At({x, y})))) {
                continue;
            }
            // Starts afresh for each gem, as the neighbours of one gem take nothing away from
            // another.
            std::set<const Match3Modification*> left = offered;
            int earlier = 0;
            for (const Vector2Int step : {Vector2Int{-1, 0}, Vector2Int{1, 0}, Vector2Int{0, 1}, Vector2Int{0, -1}}) {
                const Vector2Int next = Vector2Int{x, y} + step;
                if (!field.Contains(next) || !field.At(next).Enabled) {
                    continue;
                }
                const Match3::Match3Object* neighbour = ForegroundOf(field.At(next));
                if (IsRandom(neighbour)) {
                    // Only the left and upper neighbours are coloured before this gem. Random ones
                    // to the right or below come later and have to avoid this gem's colour
                    // themselves.
                    earlier += step.x < 0 || step.y < 0 ? 1 : 0;
                } else if (neighbour != nullptr) {
                    // Two neighbours of one colour take away only one, and a colour that is not on
                    // offer takes away none.
                    left.erase(neighbour->GetModification<Match3GemModification>());
                }
            }
            // Assumes the worst, that each earlier random neighbour took a different colour. With
            // 5 on offer, two fixed neighbours of different offered colours leave 3, which is
            // enough for 2 earlier random ones; with 4 on offer, 2 are left and the gem is
            // reported.
            if (static_cast<int>(left.size()) <= earlier) {
                report.Add(preset.Source(),
                           "expected a drop table with a colour for the random gem at ({}, {}) unlike its neighbours, "
                           "found {} such colour(s) for {} neighbour(s) coloured before it",
                           x, y, left.size(), earlier);
            }
        }
    }
}

} // namespace

void CheckMatch3Levels(const LoadedContent& content, Report& report) {
    for (const Match3LevelPreset* preset : content.Assets<Match3LevelPreset>()) {
        std::set<const Match3Modification*> offered;
        for (const Match3LevelPreset::DropData& row : preset->Drop()) {
            // Rows whose gem has no plain colour add nothing to the choice.
            if (const auto* color = row.GemData->GetModification<Match3GemModification>()) {
                offered.insert(color);
            }
        }
        // One fault for the level is enough: with nothing on offer, every random gem in it would
        // be reported as well.
        if (offered.empty()) {
            report.Add(preset->Source(), "expected a drop table with a plain gem colour, found none");
            continue;
        }
        CheckColors(*preset, offered, report);
    }
}

} // namespace Vesperlock::ContentCheck
