/*
 * Runs the visible life of the field as routines started by signals. Once the preset is loaded, it
 * spawns the cell views, centres and scales the field, spawns the tile views and announces that
 * the location is ready. When play begins it swaps tiles in random pairs, and when the field is
 * solved it pins the tiles, sweeps the flare and reports success. The routines work on the same
 * tile records, and `_isFinalStarted`, cleared on each load, holds the finale to one run per load.
 */
#include "Links/Presenters/LinksScenePresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/WaitInstruction.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/Tweens.h"
#include "General/Data/Audio/AudioRecordData.h"
#include "General/Data/GameSessionData.h"
#include "General/Presenters/Requests.h"
#include "General/Signals/Locations/LocationSignals.h"
#include "General/Signals/SignalsManager.h"
#include "Links/Data/Collections/LinksCellsCollection.h"
#include "Links/Data/Collections/LinksObjectsCollection.h"
#include "Links/Data/LinksSessionData.h"
#include "Links/Presenters/LinksCellPresenter.h"
#include "Links/Presenters/LinksObjectPresenter.h"
#include "Links/Signals/LinksSignals.h"

#include <algorithm>
#include <ranges>
#include <vector>

namespace Vesperlock::Links::inline Presenters {

void LinksScenePresenter::Describe(Engine::Schema<LinksScenePresenter>& schema) {
    using Self = LinksScenePresenter;
    schema.Field("fieldTransform", &Self::_fieldTransform);
    schema.Field("flareRenderer", &Self::_flareRenderer);
    schema.Id<AudioRecordData>("solvedAudioRecordId", &Self::_solvedAudioRecordId);
}

void LinksScenePresenter::OnEnable() {
    auto& signals = SignalsManager::Instance();
    signals.AddListener<LinksPresetLoadedSignal>(
        this, [this](const LinksPresetLoadedSignal&) { StartRoutine(CreatePresentersInstructions()); });
    signals.AddListener<LocationPlayingSignal>(
        this, [this](const LocationPlayingSignal&) { StartRoutine(ShuffleFieldInstructions()); });
    signals.AddListener<LocationSolvedSignal>(this, [this](const LocationSolvedSignal&) {
        // The check may report the solved field again while the last moves of the shuffle land.
        if (!std::exchange(_isFinalStarted, true)) {
            StartRoutine(FinalInstructions());
        }
    });
    signals.AddListener<LinksObjectMovementCompletedSignal>(
        this, [this](const LinksObjectMovementCompletedSignal&) { ShakeField(0.3f, 0.1f, 3); });
    // The flare stays hidden until the finale turns it on.
    _flareRenderer->SetEnabled(false);
}

void LinksScenePresenter::OnDisable() {
    // The listeners are lambdas that capture `this`, so they are dropped by owner; one left behind
    // would call into a disabled presenter.
    SignalsManager::Instance().RemoveListeners(this);
}

void LinksScenePresenter::ShakeField(float duration, float strength, int vibrato) {
    // A shake ends where it began, so one started during another would leave the field where that one had it.
    Engine::Tweens::Complete(*_fieldTransform);
    Engine::Tweens::ShakePosition(*_fieldTransform, duration, strength, vibrato, 90);
}

Routine LinksScenePresenter::CreatePresentersInstructions() {
    _isFinalStarted = false;
    std::vector<LinksCellData*> cells;
    LinksCellsCollection::Instance().GetCells(cells);
    for (LinksCellData* cell : cells) {
        LinksCellPresenter& view = LinksCellsCache::Instance().Spawn();
        // Placed first, so that the position its data gives it is in field space.
        view.SetParent(*_fieldTransform);
        view.SetData(cell);
        view.Show();
    }
    co_await NextFrame();

    // `minmax` needs at least one element, so a field without cells keeps its place and scale.
    if (!cells.empty()) {
        // The loader sets each `Position` to zero, so these bounds depend on the positions having
        // been written since, before the frame wait above ends. Taking absolute values assumes
        // that the cells lie on one side of the origin on each axis: columns to the right, rows
        // downwards.
        const auto [minX, maxX] = std::ranges::minmax(
            cells | std::views::transform([](const LinksCellData* cell) { return std::abs(cell->Position.x); }));
        const auto [minY, maxY] = std::ranges::minmax(
            cells | std::views::transform([](const LinksCellData* cell) { return std::abs(cell->Position.y); }));
        // Moves the midpoint of the cells to where the field's origin was. The shift is in the
        // parent's space while the positions are in the field's, hence the factor. With x from 0
        // to 5.6 the midpoint is 2.8 and the shift -2.24; y has the opposite sign because rows run
        // downwards.
        const Vector3 shift{-(minX + (maxX - minX) * 0.5f) * FieldScale, (minY + (maxY - minY) * 0.5f) * FieldScale, 0};
        _fieldTransform->SetLocalPosition(_fieldTransform->LocalPosition() + shift);
        _fieldTransform->SetLocalScale(FieldScale);
    }
    co_await NextFrame();

    std::vector<LinksObjectData*> objects;
    LinksObjectsCollection::Instance().GetObjects(objects);
    for (LinksObjectData* object : objects) {
        LinksObjectPresenter& view = LinksObjectsCache::Instance().Spawn();
        view.SetParent(*_fieldTransform);
        view.SetData(object);
        view.Show();
    }
    co_await NextFrame();
    SignalsManager::Instance().Send(LocationReadySignal{});
}

// Swaps disjoint pairs until fewer than two tiles remain, so no tile moves twice and an odd one
// out stays put. Seven tiles give three swaps, 0.3 seconds apart. The session is locked under this
// presenter's hash and must be unlocked with the same one.
Routine LinksScenePresenter::ShuffleFieldInstructions() {
    GameSessionData& session = GameSessionData::Current();
    session.Lock(Hash());
    ShakeField(1, 0.3f, 10);
    co_await Seconds(0.2f);
    std::vector<LinksObjectData*> objects;
    LinksObjectsCollection::Instance().GetObjects(objects);
    Engine::Random& random = Engine::Random::Shared();
    while (objects.size() >= 2) {
        const int count = static_cast<int>(objects.size());
        int first = 0;
        int second = 0;
        // Draws again until the two indices differ; this can end only because at least two tiles
        // are left.
        while (first == second) {
            first = random.Range(0, count);
            second = random.Range(0, count);
        }
        // Both pointers are taken before anything is erased, since the first erase shifts the
        // indices.
        LinksObjectData* one = objects[static_cast<size_t>(first)];
        LinksObjectData* other = objects[static_cast<size_t>(second)];
        const Vector2Int from = one->GridPosition();
        one->SetGridPosition(other->GridPosition());
        other->SetGridPosition(from);
        std::erase(objects, one);
        std::erase(objects, other);
        co_await Seconds(0.3f);
    }
    session.Unlock(Hash());
}

Routine LinksScenePresenter::FinalInstructions() {
    std::vector<LinksObjectData*> objects;
    LinksObjectsCollection::Instance().GetObjects(objects);
    // Pinned before the first wait, so that no tile can be lifted while the finale plays.
    for (LinksObjectData* object : objects) {
        object->SetIsDraggable(false);
    }
    const LinksLevelPreset::CellGrid& field = LinksSessionData::Current().LevelPreset->Field();
    const auto columns = static_cast<float>(field.Columns());
    const auto rows = static_cast<float>(field.Rows());
    Engine::Transform& flare = _flareRenderer->Transform();
    flare.SetLocalPosition({0, 0, 0});
    _flareRenderer->SetEnabled(true);
    PlaySound(_solvedAudioRecordId);
    co_await Seconds(0.5f);
    // The flare crosses the field diagonally from its local origin: 5 columns and 4 rows take it
    // to (7, -5.6). Success is sent only after this move and a further half second.
    co_await Engine::Tweens::LocalMove(flare, {columns * CellSize, -rows * CellSize, 0}, 2);
    _flareRenderer->SetEnabled(false);
    co_await Seconds(0.5f);
    SignalsManager::Instance().Send(LocationSuccessSignal{});
}

} // namespace Vesperlock::Links::inline Presenters
