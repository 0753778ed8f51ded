/*
 * Keeps the shared session state and tells listeners when locks or loading progress change. Holds
 * are released by key, either by their owner or when a component with that key is destroyed.
 */
#include "General/Data/GameSessionData.h"

#include "Engine/Core/World.h"
#include "General/Data/Collections/SessionsCollection.h"

namespace Vesperlock::inline General::inline Data {

GameSessionData::GameSessionData() {
    Engine::World::Current().OnComponentDestroyed.Add<&GameSessionData::ReleaseHoldsOf>(this);
}

GameSessionData& GameSessionData::Current() {
    return SessionsCollection::Instance().GetSessionData<GameSessionData>();
}

void GameSessionData::Lock(int hash) {
    _lockHashes.Add(hash);
    OnLockedStateChanged.Raise();
}

void GameSessionData::Unlock(int hash) {
    _lockHashes.Remove(hash);
    OnLockedStateChanged.Raise();
}

void GameSessionData::SetLoadingProgress(float progress) {
    _loadingProgress = progress;
    OnLoadingProgressChanged.Raise();
}

void GameSessionData::RegisterInputRestrictionCollider(const Engine::Handle<Engine::Collider>& collider) {
    _inputRestrictionColliders.push_back(collider);
}

void GameSessionData::RemoveInputRestrictionCollider(const Engine::Handle<Engine::Collider>& collider) {
    // Removes one entry per call, so a collider registered twice still restricts input until it is
    // removed again.
    const auto found = std::ranges::find(_inputRestrictionColliders, collider);
    if (found != _inputRestrictionColliders.end()) {
        _inputRestrictionColliders.erase(found);
    }
}

// Leaves the holds, the loading progress, the tutorial flags and `DailyBonusLastClaimTime` alone.
void GameSessionData::ResetLocationCounters() {
    LocationProgress = 0;
    BoosterTimeUsages = BoosterBombUsages = BoosterCompassUsages = BoosterLampUsages = BoosterLensUsages = 0;
    LocationMoves = LocationMistakes = 0;
}

void GameSessionData::ReleaseHoldsOf(int hash) {
    Resume(hash);
    UnlockInput(hash);
    // `Unlock` always notifies, so without this check every destroyed component would raise
    // `OnLockedStateChanged`. The two calls above raise nothing and need no such test.
    if (_lockHashes.Contains(hash)) {
        Unlock(hash);
    }
}

} // namespace Vesperlock::inline General::inline Data
