#include "ContentCheck/Rules/Rules.h"
#include "Links/Data/LinksConfig.h"
#include "Links/Data/LinksLevelPreset.h"
#include "Links/Systems/LinksLoadPresetSystem.h"

namespace Vesperlock::ContentCheck {
namespace {

using Links::LinksCellObject;
using Links::LinksColor;
using Links::LinksLevelPreset;

const char* NameOf(LinksColor color) {
    switch (color) {
    case LinksColor::Red:
        return "red";
    case LinksColor::Blue:
        return "blue";
    case LinksColor::None:
        break;
    }
    return "none";
}

/// A level is written solved: every coloured side of every tile meets a side of the same colour.
void CheckSolved(const LinksLevelPreset& preset, Report& report) {
    const LinksLevelPreset::CellGrid& field = preset.Field();
    for (int x = 0; x < field.Columns(); ++x) {
        for (int y = 0; y < field.Rows(); ++y) {
            const LinksLevelPreset::Cell& cell = field.At({x, y});
            if (!cell.Enabled) {
                continue;
            }
            for (int side = 0; side < LinksCellObject::SIDES; ++side) {
                const LinksColor color = cell.Object.Colors()[side];
                if (color == LinksColor::None) {
                    continue;
                }
                const Vector2Int next = Links::LinksNeighbour({x, y}, side);
                if (!field.Contains(next) || !field.At(next).Enabled) {
                    report.Add(preset.Source(),
                               "expected a solved field, found side {} of the tile at ({}, {}) {} and facing no tile",
                               side, x, y, NameOf(color));
                    continue;
                }
                const LinksColor facing = field.At(next).Object.Colors()[Links::LinksOppositeSide(side)];
                // Each mismatch is met from both sides; one report of it is enough.
                if (facing != color && (facing == LinksColor::None || side < LinksCellObject::SIDES / 2)) {
                    report.Add(preset.Source(),
                               "expected a solved field, found side {} of the tile at ({}, {}) {} and facing {}", side,
                               x, y, NameOf(color), NameOf(facing));
                }
            }
        }
    }
}

} // namespace

void CheckLinksLevels(const LoadedContent& content, Report& report) {
    for (const LinksLevelPreset* preset : content.Assets<LinksLevelPreset>()) {
        CheckSolved(*preset, report);
    }
    const auto configs = content.Assets<Links::LinksConfig>();
    for (const auto& load : content.Components<Links::LinksLoadPresetSystem>()) {
        const int count = static_cast<int>(load.Component->Presets().size());
        if (configs.empty()) {
            report.Add(load.Source, "expected a LinksConfig among the configurations, found none");
            continue;
        }
        // The segment repeats the presets before the spare at the end.
        const int length = configs.front()->PresetsSegmentLength();
        if (length > count - 1) {
            report.Add(load.Source, "expected a presets segment length of at most {} for its {} presets, found {}",
                       count - 1, count, length);
        }
    }
}

} // namespace Vesperlock::ContentCheck
