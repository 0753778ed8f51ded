#include "ContentCheck/Rules/Rules.h"
#include "MonsterFight/Data/MonsterFightFieldPresetData.h"

#include <algorithm>

namespace Vesperlock::ContentCheck {

using MonsterFight::MonsterFightFieldPresetData;

void CheckMonsterFights(const LoadedContent& content, Report& report) {
    for (const MonsterFightFieldPresetData* preset : content.Assets<MonsterFightFieldPresetData>()) {
        const int cells = preset->CellsCount();
        if (cells == 0) {
            report.Add(preset->Source(), "expected a field of at least one cell, found none");
            continue;
        }
        const auto& field = preset->Field();
        if (std::ranges::any_of(field, [&](const auto& column) { return column.size() != field.front().size(); })) {
            report.Add(preset->Source(), "expected every column of the field to have {} cells, as the first has",
                       field.front().size());
        }
        int typed = 0;
        for (const MonsterFightFieldPresetData::CardType& entry : preset->CardTypes()) {
            typed += entry.Count;
        }
        // A card without a type can be neither shown nor opened.
        if (typed < cells) {
            report.Add(preset->Source(), "expected card types for all {} cells of the field, found counts for {}",
                       cells, typed);
        }
    }
}

} // namespace Vesperlock::ContentCheck
