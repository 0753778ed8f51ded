/*
 * Listens to the game's signals to know when it is loading, and reads the session for what blocks
 * input or holds the lock. The signals only set two flags; the rest is looked up at each call.
 */
#include "Playtest/GameWatch.h"

#include "Engine/Core/World.h"
#include "General/Data/Collections/SessionsCollection.h"
#include "General/Data/GameSessionData.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/Locations/LocationSignals.h"
#include "General/Signals/SignalsManager.h"
#include "General/Systems/PreloadSystem.h"

namespace Vesperlock::Playtest {
namespace {

/// Null when the start-up scene has no blackboards.
const GameSessionData* Session() {
    return SessionsCollection::HasInstance() ? &GameSessionData::Current() : nullptr;
}

} // namespace

// Without a preload system in the scene there is no start-up loading to wait for, and the flag
// begins false.
GameWatch::GameWatch() : _isStarting(Engine::World::Current().FindComponent<PreloadSystem>() != nullptr) {
    if (SignalsManager::HasInstance()) {
        auto& signals = SignalsManager::Instance();
        signals.AddListener<GameLoadedSignal>(this, [this](auto) { _isStarting = false; });
        signals.AddListener<BeginLocationLoadingSignal>(this, [this](auto) { _isSwitching = true; });
        signals.AddListener<LocationPlayingSignal>(this, [this](auto) { _isSwitching = false; });
    }
}

std::string_view GameWatch::InputObstacle() const {
    if (IsLoading()) {
        return "it is loading";
    }
    return Session() != nullptr && Session()->BlockAnyInput() ? "something holds the input" : "";
}

std::string_view GameWatch::Business() const {
    // An input obstacle takes precedence, so the lock is named only when touches would be
    // accepted.
    const bool isOnlyLocked = InputObstacle().empty() && Session() != nullptr && Session()->Locked();
    return isOnlyLocked ? "something holds the lock" : InputObstacle();
}

} // namespace Vesperlock::Playtest
