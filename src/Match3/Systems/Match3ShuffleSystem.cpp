/*
 * Answers the report that no move is left by exchanging the cells of randomly drawn foreground
 * objects. Enabling binds the handler and disabling removes it, so a report counts only in
 * between. Each one gathers the objects into a member set, draws pairs from it and ends with one
 * sound.
 */
#include "Match3/Systems/Match3ShuffleSystem.h"

#include "Engine/Content/Schema.h"
#include "General/Data/Audio/AudioRecordData.h"
#include "General/Extensions/HashSetExtension.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/SoundSignals.h"
#include "Match3/Data/Collections/Match3ObjectsCollection.h"
#include "Match3/Match3Events.h"

namespace Vesperlock::Match3::inline Systems {

void Match3ShuffleSystem::Describe(Engine::Schema<Match3ShuffleSystem>& schema) {
    schema.Id<AudioRecordData>("shuffleAudioRecordId", &Match3ShuffleSystem::_shuffleAudioRecordId);
}

void Match3ShuffleSystem::OnEnable() {
    Match3Events::OnNoPossibleCombinationsAvailable().Add<&Match3ShuffleSystem::OnNoPossibleCombinationsAvailable>(
        this);
}

void Match3ShuffleSystem::OnDisable() {
    Match3Events::OnNoPossibleCombinationsAvailable().Remove<&Match3ShuffleSystem::OnNoPossibleCombinationsAvailable>(
        this);
}

void Match3ShuffleSystem::OnNoPossibleCombinationsAvailable() {
    auto& objects = Match3ObjectsCollection::Instance();
    // A report that comes while objects are unsettled is dropped, not queued: no cell changes and
    // no sound plays.
    if (objects.HasUnstableObjects()) {
        return;
    }
    objects.GetObjectsByLayer(Match3Layer::Foreground, _objects);
    // An object exchanged once is locked by its view as it starts to move, so later pairs pass it over.
    for (int pair = 0; pair < _objects.Count() / 2; ++pair) {
        Match3ObjectData* a = HashSetExtension::GetRandomValue(_objects);
        Match3ObjectData* b = HashSetExtension::GetRandomValue(_objects);
        if (a->IsLocked() || b->IsLocked()) {
            continue;
        }
        // Both cells are read before either object moves. With a on (1, 2) and b on (3, 2),
        // reading a's cell after its move would give (3, 2) and leave both objects there.
        const Vector2Int aCell = a->GridPosition();
        const Vector2Int bCell = b->GridPosition();
        a->IsShuffle = true;
        b->IsShuffle = true;
        a->SetGridPosition(bCell);
        b->SetGridPosition(aCell);
    }
    SignalsManager::Instance().Send(PlaySoundSignal{.AudioRecordId = _shuffleAudioRecordId});
}

} // namespace Vesperlock::Match3::inline Systems
