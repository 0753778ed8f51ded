/*
 * Gives each generator cell without a foreground object a new one, on frames when the game is
 * neither paused nor locked. The cell's queue decides what it becomes, or, once that is empty, a
 * draw from the session's drop table. For a draw, gems of the candidate's colour are marked in a
 * shared 3 by 4 grid, the marks are summed into a reduction of the row's chance, and a row is
 * picked in proportion to what remains.
 */
#include "Match3/Systems/Match3GenerateGemsSystem.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "General/Data/GameSessionData.h"
#include "General/Signals/SignalsManager.h"
#include "Match3/Data/Collections/Match3CellsCollection.h"
#include "Match3/Data/Collections/Match3ObjectsCollection.h"
#include "Match3/Data/Match3Object.h"
#include "Match3/Data/Match3SessionData.h"
#include "Match3/Data/Modifications/Match3Modifications.h"
#include "Match3/Signals/Match3Signals.h"

namespace Vesperlock::Match3::inline Systems {
namespace {

/// How much a gem of the candidate's colour lowers its chance, by where it lies: the generator's row and the three
/// below it, each over the columns x - 1, x and x + 1.
constexpr std::array<float, 12> ChanceWeights{0.2f, 0, 0.2f, 0.1f, 0.2f, 0.1f, 0.05f, 0.2f, 0.05f, 0.05f, 0.1f, 0.05f};

} // namespace

void Match3GenerateGemsSystem::OnLateUpdate() {
    const GameSessionData& game = GameSessionData::Current();
    if (game.Paused() || game.Locked()) {
        return;
    }
    auto& objects = Match3ObjectsCollection::Instance();
    Match3CellsCollection::Instance().GetCells(_cells);
    for (Match3CellData* cell : _cells) {
        if (!cell->Generator ||
            objects.GetObjectByGridPositionAndLayer(cell->GridPosition, Match3Layer::Foreground) != nullptr) {
            continue;
        }
        Match3ObjectData* object = objects.Spawn();
        const Match3Object* made = nullptr;
        // Queued objects are used up one by one: a queue of two decides the next two gems, and the
        // third is drawn.
        if (!cell->ObjectsQueue.empty()) {
            made = cell->ObjectsQueue.front();
            cell->ObjectsQueue.pop_front();
        } else {
            const auto drop = Match3SessionData::Current().DropData;
            made = drop[GenerateDrop(drop, cell->GridPosition)].GemData;
        }
        object->Reset();
        object->AddModifications(made->Modifications());
        object->Layer = made->Layer();
        object->SetGridPosition(cell->GridPosition);
        objects.Add(object);
        SignalsManager::Instance().Send(Match3ObjectGeneratedSignal{.ObjectData = object});
    }
}

int Match3GenerateGemsSystem::GenerateDrop(std::span<const Match3LevelPreset::DropData> drop, Vector2Int cell) {
    const int rows = static_cast<int>(drop.size());
    _dropChances.resize(drop.size());
    float max = 0;
    for (int row = 0; row < rows; ++row) {
        FillSameObjectsArray(drop[row].GemData->GetModification<Match3GemModification>(), cell);
        // The marks must be made for this row's colour before they are summed. With a default
        // chance of 1 and one gem of the colour straight below the cell (entry 4, weight 0.2), 0.8
        // remains.
        _dropChances[row] = drop[row].DefaultChance - CalculateChanceReduce();
        max = std::max(max, _dropChances[row]);
    }
    Engine::Random& random = Engine::Random::Shared();
    // max starts at 0, so a table whose chances all fell to zero or below ends here too, with an
    // even pick.
    if (max <= 0.01f) {
        Engine::Log::Error("Extreme low maxChance value: {}", max);
        return random.Range(0, rows);
    }
    while (true) {
        const float threshold = random.Range(0.0f, max);
        const int row = random.Range(0, rows);
        // With chances 1 and 0.5, the second row passes about half as often as the first. A
        // negative chance never passes, and the row that holds max passes any threshold, so the
        // loop ends.
        if (_dropChances[row] >= threshold) {
            return row;
        }
    }
}

void Match3GenerateGemsSystem::FillSameObjectsArray(const Match3Modification* color, Vector2Int cell) {
    const auto& objects = Match3ObjectsCollection::Instance();
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Vector2Int around{cell.x - 1 + column, cell.y + row};
            // A row without a gem colour gets no marks, and so keeps its default chance.
            _sameObjectsArray[3 * row + column] =
                color != nullptr && objects.GetGemModificationAtGridPosition(around) == color ? 1 : 0;
        }
    }
}

float Match3GenerateGemsSystem::CalculateChanceReduce() const {
    float reduce = 0;
    for (size_t entry = 0; entry < ChanceWeights.size(); ++entry) {
        reduce += ChanceWeights[entry] * static_cast<float>(_sameObjectsArray[entry]);
    }
    return reduce;
}

} // namespace Vesperlock::Match3::inline Systems
