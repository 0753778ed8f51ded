/*
 * Turns the loaded board into views and runs the closing sequence of a solved level. The
 * location-ready signal starts a routine that spawns cells and objects and scales the field;
 * objects generated later get their view through a signal of their own. The location-solved signal
 * starts the finale, which turns some of the remaining gems into specials, breaks them, flies a
 * flare and then reports success. Both long sequences are coroutines that poll the records' locks,
 * so they depend on the views releasing a record once its animation is over.
 */
#include "Match3/Presenters/Match3ScenePresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/WaitInstruction.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/Tweens.h"
#include "General/Data/Audio/AudioRecordData.h"
#include "General/Extensions/HashSetExtension.h"
#include "General/Managers/CamerasManager.h"
#include "General/Presenters/Requests.h"
#include "General/Signals/Locations/LocationSignals.h"
#include "General/Signals/SignalsManager.h"
#include "Match3/Data/Collections/Match3CellsCollection.h"
#include "Match3/Data/Collections/Match3ObjectsCollection.h"
#include "Match3/Data/Collections/Match3RequirementsCollection.h"
#include "Match3/Data/Match3LevelPreset.h"
#include "Match3/Data/Match3SessionData.h"
#include "Match3/Data/Modifications/Match3Modifications.h"
#include "Match3/Presenters/Match3CellPresenter.h"
#include "Match3/Presenters/Match3ObjectPresenter.h"
#include "Match3/Signals/Match3Signals.h"

#include <fmt/format.h>

namespace Vesperlock::Match3::inline Presenters {
namespace {

/// The margin around the board, in cells, when it is fitted to the screen's width.
constexpr float FieldMargin = 1.3F;
/// One special is handed out in the finale for each so many objects left on the board.
constexpr int ObjectsPerFinalModification = 4;

} // namespace

void Match3ScenePresenter::Describe(Engine::Schema<Match3ScenePresenter>& schema) {
    using Self = Match3ScenePresenter;
    schema.Field("presets", &Self::_presets).Optional();
    schema.Field("finalModifications", &Self::_finalModifications).Optional();
    schema.Field("fieldTransform", &Self::_fieldTransform);
    schema.Field("flareRenderer", &Self::_flareRenderer);
    schema.Field("flarePath", &Self::_flarePath).Optional();
    schema.Field("flareMoveDuration", &Self::_flareMoveDuration).AtLeast(0);
    schema.Id<AudioRecordData>("requirementsCollectedAudioRecordId", &Self::_requirementsCollectedAudioRecordId);
}

void Match3ScenePresenter::OnEnable() {
    auto& signals = SignalsManager::Instance();
    signals.AddListener<&Match3ScenePresenter::OnObjectGenerated>(this);
    signals.AddListener<LocationReadySignal>(this, [this](const LocationReadySignal&) { StartRoutine(SpawnField()); });
    signals.AddListener<LocationSolvedSignal>(
        this, [this](const LocationSolvedSignal&) { StartRoutine(OnAllRequirementsCollected()); });
    _flareRenderer->SetEnabled(false);
}

// The goals are emptied together with the scene, so the next board does not inherit them from the
// shared collection.
void Match3ScenePresenter::OnDisable() {
    Match3RequirementsCollection::Instance().DeleteAll();
    SignalsManager::Instance().RemoveListeners(this);
}

void Match3ScenePresenter::OnObjectGenerated(const Match3ObjectGeneratedSignal& signal) {
    SpawnObject(signal.ObjectData);
}

void Match3ScenePresenter::SpawnObject(Match3ObjectData* object) {
    Match3ObjectPresenter& view = Match3ObjectsCache::Instance().Spawn();
    view.SetParent(*_fieldTransform);
    // The data is set before Show, so the view already has its record when it appears.
    view.SetData(object);
    view.Show();
}

Routine Match3ScenePresenter::SpawnField() {
    co_await NextFrame();
    std::vector<Match3CellData*> cells;
    Match3CellsCollection::Instance().GetCells(cells);
    for (Match3CellData* cell : cells) {
        Match3CellPresenter& view = Match3CellsCache::Instance().Spawn();
        view.SetParent(*_fieldTransform);
        view.Initialize(cell);
    }
    std::vector<Match3ObjectData*> objects;
    Match3ObjectsCollection::Instance().GetObjects(objects);
    for (Match3ObjectData* object : objects) {
        SpawnObject(object);
    }
    const Match3SessionData& session = Match3SessionData::Current();
    const auto rows = static_cast<float>(session.FieldRows);
    const auto columns = static_cast<float>(session.FieldColumns);
    // The margin is added to the column count, so 8 columns are fitted as 9.3 cells: with a cell
    // size of 1 and a viewport 9.3 wide the scale is 1, and with a viewport 4.65 wide it is 0.5.
    const float scale =
        CamerasManager::Instance().SceneViewportWidth() / (session.CellSize.y * (columns + FieldMargin));
    _fieldTransform->SetLocalScale(scale);
    // A transform's own scale does not affect its own position, so the offset has to be multiplied
    // by the scale here.
    _fieldTransform->SetLocalPosition(
        {session.CellSize.x * (1 - rows) / 2 * scale, session.CellSize.y * (columns - 1) / 2 * scale, 0});
}

// Fills the caller's set with the foreground objects and finishes when none of them is locked. The
// set is filled once, before the wait, so objects that join the board later are not waited for. It
// is held by reference and read on each poll, so it must outlive this routine; the finale keeps it
// as a local across its co_await.
Routine Match3ScenePresenter::WaitForAllObjectsIdle(HashSet<Match3ObjectData*>& objectSet) {
    auto& objects = Match3ObjectsCollection::Instance();
    objects.GetObjectsByLayer(Match3Layer::Foreground, objectSet);
    co_await WaitWhile([&objects, &objectSet] {
        for (Match3ObjectData* object : objectSet) {
            // One destroyed meanwhile no longer counts.
            if (objects.HasObject(object) && object->IsLocked()) {
                return true;
            }
        }
        return false;
    });
}

Routine Match3ScenePresenter::OnAllRequirementsCollected() {
    auto& objects = Match3ObjectsCollection::Instance();
    HashSet<Match3ObjectData*> objectSet;
    co_await WaitForAllObjectsIdle(objectSet);
    // Integer division rounds down: 30 objects give 7 picks, and 3 give none. A set of fewer than
    // four therefore never reaches the random draw, which also keeps an empty set away from it.
    const int picks = objectSet.Count() / ObjectsPerFinalModification;
    for (int pick = 0; pick < picks && !_finalModifications.empty(); ++pick) {
        Match3ObjectData* object = HashSetExtension::GetRandomValue(objectSet);
        // A record broken by an earlier pick's effect is skipped like any other that cannot take a special.
        if (!objects.HasObject(object) || object->IsLocked() ||
            !object->ActiveModification()->Is<Match3GemModification>()) {
            continue;
        }
        const int drawn = Engine::Random::Shared().Range(0, static_cast<int>(_finalModifications.size()));
        object->AddModification(_finalModifications[static_cast<size_t>(drawn)]);
        // A break is only for a record that is not busy, so the new special has to settle before
        // the signal is sent. The loop does not wait for the break's own effect, which may still
        // be running when the next pick is tested.
        co_await WaitWhile([&objects, object] { return objects.HasObject(object) && object->IsLocked(); });
        if (Match3ObjectData* target =
                objects.GetObjectByGridPositionAndLayer(object->GridPosition(), Match3Layer::Foreground)) {
            SignalsManager::Instance().Send(Match3BreakObjectSignal{.ObjectData = target});
        }
    }
    // Lets the last effects play out before the sound and the flare.
    co_await WaitForAllObjectsIdle(objectSet);
    PlaySound(_requirementsCollectedAudioRecordId);
    // The flight needs a start and an end, and further points are not used. With a shorter path it
    // is skipped, but success is still reported below.
    if (_flarePath.size() >= 2) {
        _flareRenderer->SetEnabled(true);
        _flareRenderer->Transform().SetLocalPosition(_flarePath[0]);
        const Engine::Tween flight =
            Engine::Tweens::LocalMove(_flareRenderer->Transform(), _flarePath[1], _flareMoveDuration)
                .SetEase(Engine::Ease::InOutSine);
        co_await flight;
        _flareRenderer->SetEnabled(false);
    }
    // Sent last, so whoever reacts to the success does so after the flare has landed and been
    // hidden.
    SignalsManager::Instance().Send(LocationSuccessSignal{});
}

std::string Match3ScenePresenter::ToString() const {
    std::vector<Match3ObjectData*> objects;
    Match3ObjectsCollection::Instance().GetObjects(objects);
    const auto busy = std::ranges::count_if(objects, &Match3ObjectData::IsLocked);
    return fmt::format("Total objects: {0}\nBusy objects: {1}", objects.size(), busy);
}

} // namespace Vesperlock::Match3::inline Presenters
