/*
 * Reports monsters and field presets that a monster fight could not show or play. Each monster is
 * tried against its own skeleton, and each preset against itself: first that it has cells, then
 * that its columns match, then that its card counts are enough. Findings only add to the report,
 * so one bad asset does not stop the check of the next.
 */
#include "ContentCheck/Rules/Rules.h"
#include "Engine/Animation/SkeletonData.h"
#include "General/Data/MonsterData.h"
#include "MonsterFight/Data/MonsterFightFieldPresetData.h"

#include <algorithm>
#include <array>

namespace Vesperlock::ContentCheck {

using MonsterFight::MonsterFightFieldPresetData;

namespace {

/// The fight's view dresses the monster's skeleton in its skin and plays its animation, "attack" on its turns and
/// "idle" after each.
void CheckSkeleton(const MonsterData& monster, Report& report) {
    const Engine::SkeletonData* skeleton = monster.SkeletalAsset();
    if (skeleton == nullptr) {
        report.Add(monster.Source(), "expected a skeleton for the fight, found none");
        // The lookups below go through this pointer, so a monster without a skeleton ends here
        // with one finding.
        return;
    }
    if (skeleton->FindSkin(monster.Skin()) == nullptr) {
        report.Add(monster.Source(), "expected {} to have the skin '{}'", skeleton->ToString(), monster.Skin());
    }
    const std::array<std::string_view, 3> animations{monster.Animation(), "idle", "attack"};
    for (const std::string_view animation : animations) {
        if (skeleton->FindAnimation(animation) == nullptr) {
            report.Add(monster.Source(), "expected {} to have the animation '{}'", skeleton->ToString(), animation);
        }
    }
}

} // namespace

void CheckMonsterFights(const LoadedContent& content, Report& report) {
    for (const MonsterData* monster : content.Assets<MonsterData>()) {
        CheckSkeleton(*monster, report);
    }
    for (const MonsterFightFieldPresetData* preset : content.Assets<MonsterFightFieldPresetData>()) {
        const int cells = preset->CellsCount();
        if (cells == 0) {
            report.Add(preset->Source(), "expected a field of at least one cell, found none");
            // A field without cells has no first column to measure the others by.
            continue;
        }
        const auto& field = preset->Field();
        if (std::ranges::any_of(field, [&](const auto& column) { return column.size() != field.front().size(); })) {
            report.Add(preset->Source(), "expected every column of the field to have {} cells, as the first has",
                       field.front().size());
        }
        // Only a shortfall is reported: for 20 cells, counts of 12 and 6 make 18 and fail, while
        // 12 and 10 make 22 and pass.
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
