/*
 * Sets up a level in steps spread over frames: one frame after waking it picks a preset by the
 * active location's progress and loads it, and one frame later it sends the ready signal. Loading
 * copies the tuning into the session, registers the goals, then the cells with their placed
 * objects, and last turns the random gems into coloured ones. That last step looks up neighbours
 * in the objects registry, so every placed object must be registered before it starts.
 */
#include "Match3/Systems/Match3LoadSystem.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/WaitInstruction.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Extensions/IntExtensions.h"
#include "General/Signals/Locations/LocationSignals.h"
#include "General/Signals/SignalsManager.h"
#include "Match3/Data/Collections/Match3CellsCollection.h"
#include "Match3/Data/Collections/Match3ObjectsCollection.h"
#include "Match3/Data/Collections/Match3RequirementsCollection.h"
#include "Match3/Data/Match3Object.h"
#include "Match3/Data/Match3SessionData.h"
#include "Match3/Data/Modifications/Match3Modifications.h"

#include <array>

namespace Vesperlock::Match3::inline Systems {
namespace {

/// The neighbours whose colour a random gem must not take.
constexpr std::array CompareDeltaPositions{Vector2Int{-1, 0}, Vector2Int{1, 0}, Vector2Int{0, 1}, Vector2Int{0, -1}};

} // namespace

void Match3LoadSystem::Describe(Engine::Schema<Match3LoadSystem>& schema) {
    schema.Field("presets", &Match3LoadSystem::_presets);
    schema.Field("cellSize", &Match3LoadSystem::_cellSize);
    schema.Field("dropSpeed", &Match3LoadSystem::_dropSpeed).AtLeast(0.1);
    schema.Field("dropSpeedMultiplierDelta", &Match3LoadSystem::_dropSpeedMultiplierDelta).AtLeast(0);
    schema.Field("presetsSegmentLength", &Match3LoadSystem::_presetsSegmentLength).AtLeast(1);
    // Otherwise the preset chosen for a high progress lies outside the list.
    schema.Expect("at least two presets, and a segment length below their number", [](const Match3LoadSystem& load) {
        // The list is one longer than what can be chosen: three presets allow a segment length of
        // 1 or 2.
        return load._presets.size() >= 2 && load._presetsSegmentLength <= static_cast<int>(load._presets.size()) - 1;
    });
}

const Match3LevelPreset& Match3LoadSystem::ChoosePreset(int progress) const {
    const int count = static_cast<int>(_presets.size());
    // Passing count - 1 keeps the last entry out. With five presets and a segment length of 2,
    // progress 0 to 3 gives entries 0 to 3, and 4, 5, 6 then give 2, 3, 2.
    return *_presets[IntExtensions::RepeatSegment(progress, count - 1, _presetsSegmentLength)];
}

void Match3LoadSystem::OnWake() {
    StartRoutine(ExecuteInstructions());
}

Routine Match3LoadSystem::ExecuteInstructions() {
    co_await NextFrame();
    Load(ChoosePreset(LocationsCollection::Instance().RequireActiveLocation().Progress()));
    co_await NextFrame();
    SignalsManager::Instance().Send(LocationReadySignal{});
}

void Match3LoadSystem::Load(const Match3LevelPreset& preset) {
    const Match3LevelPreset::CellGrid& field = preset.Field();
    Match3SessionData& session = Match3SessionData::Current();
    session.CellSize = _cellSize;
    session.DropSpeed = _dropSpeed;
    session.DropSpeedMultiplierDelta = _dropSpeedMultiplierDelta;
    session.FieldRows = field.Rows();
    session.FieldColumns = field.Columns();
    session.DropData = preset.Drop();

    auto& requirements = Match3RequirementsCollection::Instance();
    for (const Match3LevelPreset::Requirement& requirement : preset.Requirements()) {
        Match3RequirementData* goal = requirements.Spawn();
        goal->Modification = requirement.Modification;
        goal->SetCount(requirement.Count);
        requirements.Add(goal);
    }

    auto& cells = Match3CellsCollection::Instance();
    auto& objects = Match3ObjectsCollection::Instance();
    std::vector<Vector2Int> loaded;
    // Here x is bounded by Rows() and y by Columns(); x is still the horizontal position, and y
    // grows downwards.
    for (int x = 0; x < field.Rows(); ++x) {
        for (int y = 0; y < field.Columns(); ++y) {
            const Match3LevelPreset::Cell& cell = field.At({x, y});
            // A disabled cell gets no record, and the gravity system takes a missing record for a
            // hole: nothing falls or slides into it.
            if (!cell.Enabled) {
                continue;
            }
            Match3CellData* record = cells.Spawn();
            record->GridPosition = {x, y};
            record->Generator = cell.Generator;
            cells.Add(record);
            // A copy, because the generator takes entries off this queue while the preset must
            // stay unchanged.
            record->ObjectsQueue.assign(cell.GeneratorQueue.begin(), cell.GeneratorQueue.end());
            loaded.push_back({x, y});
            // A cell may hold several objects, each on the layer its own description names.
            for (const Match3Object* placed : cell.Objects) {
                Match3ObjectData* object = objects.Spawn();
                object->Reset();
                object->AddModifications(placed->Modifications());
                object->Layer = placed->Layer();
                object->SetGridPosition({x, y});
                objects.Add(object);
            }
        }
    }

    // Column by column from the left, top down: the neighbours to the left and above have their colour already.
    for (const Vector2Int cell : loaded) {
        // All placed objects are registered by now, so a fixed gem to the right or below rules out
        // its colour as well.
        Match3ObjectData* object = objects.GetObjectByGridPositionAndLayer(cell, Match3Layer::Foreground);
        if (object != nullptr && object->HasModification<Match3RandomGemModification>()) {
            ChooseColor(*object, preset.Drop());
        }
    }
}

void Match3LoadSystem::ChooseColor(Match3ObjectData& object, std::span<const Match3LevelPreset::DropData> drop) const {
    const auto& objects = Match3ObjectsCollection::Instance();
    const auto isTaken = [&](const Match3GemModification* color) {
        return std::ranges::any_of(CompareDeltaPositions, [&](Vector2Int delta) {
            const Match3ObjectData* neighbour =
                objects.GetObjectByGridPositionAndLayer(object.GridPosition() + delta, Match3Layer::Foreground);
            // An empty neighbour rules nothing out, and neither does one without a colour, since
            // the candidates are never null.
            return neighbour != nullptr && neighbour->GemColor() == color;
        });
    };
    // A uniform pick among the rows that fit is what drawing rows until one fits would give, but it always ends.
    std::vector<const Match3GemModification*> fitting;
    std::vector<const Match3GemModification*> colors;
    for (const Match3LevelPreset::DropData& row : drop) {
        if (const auto* color = row.GemData->GetModification<Match3GemModification>()) {
            // A colour that appears in two rows is entered twice and is twice as likely: rows red,
            // red, blue give red two chances in three when both colours fit. DefaultChance plays
            // no part here.
            colors.push_back(color);
            if (!isTaken(color)) {
                fitting.push_back(color);
            }
        }
    }
    // The content check refuses a level where nothing fits; should one come anyway, a match beats a hang.
    const auto& choice = fitting.empty() ? colors : fitting;
    // Reached only when no row of the table carries a gem colour, as colors holds every one found,
    // whether taken or not.
    if (choice.empty()) {
        throw Engine::Error("The drop table offers no gem colour for the random gem at ({}, {})",
                            object.GridPosition().x, object.GridPosition().y);
    }
    object.ReplaceModification<Match3RandomGemModification>(
        choice[Engine::Random::Shared().Range(0, static_cast<int>(choice.size()))]);
}

} // namespace Vesperlock::Match3::inline Systems
