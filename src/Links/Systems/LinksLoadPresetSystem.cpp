/*
 * Turns the chosen preset into the records that the rest of the scene works on. On the first frame
 * a routine picks the preset by the location's progress, publishes it in the session, registers
 * the cells, then a frame later the tiles, and after another frame signals that both exist.
 * Listeners may therefore read the session's preset and both registries as soon as that signal
 * comes.
 */
#include "Links/Systems/LinksLoadPresetSystem.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/WaitInstruction.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Extensions/IntExtensions.h"
#include "General/Signals/SignalsManager.h"
#include "Links/Data/Collections/LinksCellsCollection.h"
#include "Links/Data/Collections/LinksObjectsCollection.h"
#include "Links/Data/LinksConfig.h"
#include "Links/Data/LinksLevelPreset.h"
#include "Links/Data/LinksSessionData.h"
#include "Links/Signals/LinksSignals.h"

#include <algorithm>

namespace Vesperlock::Links::inline Systems {

void LinksLoadPresetSystem::Describe(Engine::Schema<LinksLoadPresetSystem>& schema) {
    schema.Field("presets", &LinksLoadPresetSystem::_presets);
    // The last preset is a spare, so one alone leaves nothing to choose.
    schema.Expect("at least two presets", [](const LinksLoadPresetSystem& load) { return load._presets.size() >= 2; });
}

// With 6 presets and a segment of 2, progress 0 to 4 gives indices 0 to 4, then 3, 4, 3, 4 and so
// on; index 5 is the spare. `count` must be at least 2, or the clamp would have an upper bound
// below its lower one.
int LinksLoadPresetSystem::ChoosePresetIndex(int progress, int count, int segmentLength) {
    const int length = count - 1;
    return IntExtensions::RepeatSegment(progress, length, std::clamp(segmentLength, 1, length));
}

void LinksLoadPresetSystem::OnFirstFrame() {
    StartRoutine(LoadInstructions());
}

Routine LinksLoadPresetSystem::LoadInstructions() {
    const LocationData& location = LocationsCollection::Instance().RequireActiveLocation();
    const LinksConfig& config = LinksConfig::Current();
    LinksSessionData& session = LinksSessionData::Current();

    const int index =
        ChoosePresetIndex(location.Progress(), static_cast<int>(_presets.size()), config.PresetsSegmentLength());
    const LinksLevelPreset& preset = *_presets[index];
    // The session and the records below point into the preset and copy nothing from it, so it must
    // outlive them.
    session.LevelPreset = &preset;
    const LinksLevelPreset::CellGrid& field = preset.Field();

    auto& cells = LinksCellsCollection::Instance();
    for (int y = 0; y < field.Rows(); ++y) {
        for (int x = 0; x < field.Columns(); ++x) {
            const LinksLevelPreset::Cell& cell = field.At({x, y});
            // A disabled cell gets neither a cell record nor a tile, leaving a gap in the grid.
            if (cell.Enabled) {
                LinksCellData* record = cells.Spawn();
                record->Position = {};
                record->GridPosition = {x, y};
                record->Colors = &cell.Object.Colors();
                cells.Add(record);
            }
        }
    }
    co_await NextFrame();

    auto& objects = LinksObjectsCollection::Instance();
    for (int y = 0; y < field.Rows(); ++y) {
        for (int x = 0; x < field.Columns(); ++x) {
            const LinksLevelPreset::Cell& cell = field.At({x, y});
            if (cell.Enabled) {
                LinksObjectData* record = objects.Spawn();
                record->IsDragging = false;
                // The same address as in the cell record at this position. The lens booster
                // compares these pointers to find a tile's home, so a copy of the colours would
                // break it.
                record->SetColors(&cell.Object.Colors());
                record->SetGridPosition({x, y});
                record->SetIsDraggable(true);
                objects.Add(record);
            }
        }
    }
    co_await NextFrame();
    SignalsManager::Instance().Send(LinksPresetLoadedSignal{});
}

} // namespace Vesperlock::Links::inline Systems
