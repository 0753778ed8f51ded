/*
 * Carries out location requests strictly one after another. Each request closes the result gate at
 * once and starts a routine that first waits for the routine before it. The routine then announces
 * the load, lets the screen fade, pauses the session, swaps the scenes and resumes. The new scene
 * must send `LocationReadySignal`, or the switch never gets past `Enter`.
 */
#include "General/Systems/Locations/LocationSwitchSystem.h"

#include "Engine/Content/Scenes.h"
#include "Engine/Core/Scene.h"
#include "General/Config/GeneralConfig.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Data/GameSessionData.h"
#include "General/Signals/Locations/LocationSignals.h"
#include "General/Signals/SignalsManager.h"

namespace Vesperlock::inline General::inline Controllers {
namespace {

/// The time that the loading screen gets to fade in, and out again.
constexpr float FadeDuration = 1;

} // namespace

void LocationSwitchSystem::OnWake() {
    _results.Install();
}

void LocationSwitchSystem::OnEnable() {
    SignalsManager::Instance().AddListener<&LocationSwitchSystem::OnChangeLocation>(this);
    SignalsManager::Instance().AddListener<LocationReadySignal, &LocationSwitchSystem::OnLocationReady>(this);
}

void LocationSwitchSystem::OnDisable() {
    SignalsManager::Instance().RemoveListener<&LocationSwitchSystem::OnChangeLocation>(this);
    SignalsManager::Instance().RemoveListener<LocationReadySignal, &LocationSwitchSystem::OnLocationReady>(this);
}

void LocationSwitchSystem::OnChangeLocation(const ChangeLocationSignal& signal) {
    _results.EndAttempt();
    // The old handle goes into the new routine before it is overwritten, which forms a chain: with
    // A running, B waits for A and a later C waits for B.
    _lastSwitch = StartRoutine(Switch(signal.LocationId, _lastSwitch));
}

Routine LocationSwitchSystem::Switch(int locationId, Engine::RoutineHandle previousSwitch) {
    ++_waitingRequests;
    co_await WaitWhile([&] { return previousSwitch.IsRunning(); });
    // Counted down before `Enter`, so that the count there covers later requests and not this one.
    --_waitingRequests;

    SignalsManager::Instance().Send(BeginLocationLoadingSignal{});
    co_await Seconds(FadeDuration);

    auto& session = GameSessionData::Current();
    session.Pause(Hash());
    if (_scene) {
        co_await Engine::Scenes::Unload(_scene);
    }
    co_await Enter(&LocationsCollection::Instance().GetLocationById(locationId));
    session.ResetLocationCounters();
    session.Resume(Hash());

    SignalsManager::Instance().Send(CompleteLocationLoadingSignal{});
    co_await Seconds(FadeDuration);
    SignalsManager::Instance().Send(LocationPlayingSignal{});
}

Routine LocationSwitchSystem::Enter(LocationData* location) {
    // Before the load, so that the scene's components find their location when they wake.
    LocationsCollection::Instance().SetActiveLocation(location);
    // Cleared before the load, as the scene may report ready while it is still loading; clearing
    // it afterwards could lose that report.
    _locationReady = false;
    // With another request waiting, this location has been left already.
    if (_waitingRequests == 0) {
        _results.BeginAttempt();
    }
    _scene = co_await Engine::Scenes::Load(location->SceneReference());

    location->SetTimer(location->TimeLimited() ? GeneralConfig::Current().LocationDuration() : 0);
    co_await WaitUntil([this] { return _locationReady; });
}

} // namespace Vesperlock::inline General::inline Controllers
