/*
 * Shows or hides an anomaly's visuals as locations load, change and see boosters used. A finished
 * load compares the active location's anomaly with this view's id, and a matching booster starts a
 * routine that hides the visuals, waits and shows them again. Show and Hide are virtual, so a
 * derived anomaly adds its own effects to each of these steps.
 */
#include "HiddenObjects/Presenters/AnomalyPresenter.h"

#include "Engine/Content/Schema.h"
#include "General/Data/AnomalyData.h"
#include "General/Data/BoosterData.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/Locations/LocationSignals.h"
#include "General/Signals/SignalsManager.h"

namespace Vesperlock::HiddenObjects::inline Presenters {

void AnomalyPresenter::Describe(Engine::Schema<AnomalyPresenter>& schema) {
    schema.Id<BoosterData>("boosterId", &AnomalyPresenter::_boosterId);
    schema.Id<AnomalyData>("anomalyId", &AnomalyPresenter::_anomalyId);
    schema.Field("container", &AnomalyPresenter::_container).Required();
    schema.Field("disableDuration", &AnomalyPresenter::_disableDuration).AtLeast(0);
}

bool AnomalyPresenter::IsVisible() const {
    return _container->Owner().IsSwitchedOn();
}

void AnomalyPresenter::Show() {
    _container->Owner().SetActive(true);
}

void AnomalyPresenter::Hide() {
    _container->Owner().SetActive(false);
}

void AnomalyPresenter::OnWake() {
    // Switches the container directly instead of calling Hide, so a derived Hide doesn't run at
    // waking. The container must not be the view's own object, or the view would switch itself
    // off.
    _container->Owner().SetActive(false);
}

void AnomalyPresenter::OnEnable() {
    auto& signals = SignalsManager::Instance();
    signals.AddListener<ChangeLocationSignal, &AnomalyPresenter::OnChangeLocation>(this);
    signals.AddListener<CompleteLocationLoadingSignal, &AnomalyPresenter::OnCompleteLocationLoading>(this);
    signals.AddListener<&AnomalyPresenter::OnUseBooster>(this);
}

void AnomalyPresenter::OnDisable() {
    auto& signals = SignalsManager::Instance();
    signals.RemoveListener<ChangeLocationSignal, &AnomalyPresenter::OnChangeLocation>(this);
    signals.RemoveListener<CompleteLocationLoadingSignal, &AnomalyPresenter::OnCompleteLocationLoading>(this);
    signals.RemoveListener<&AnomalyPresenter::OnUseBooster>(this);
}

void AnomalyPresenter::OnCompleteLocationLoading() {
    if (IsActiveAnomaly()) {
        Show();
    } else {
        Hide();
    }
}

void AnomalyPresenter::OnChangeLocation() {
    // Stops a running lift first; otherwise its wait would end in the next location and call Show
    // there, whatever that location's anomaly is.
    StopRoutines();
    Hide();
}

void AnomalyPresenter::OnUseBooster(const UseBoosterSignal& signal) {
    // Without the second test, the booster would end in Show even where this anomaly doesn't
    // belong.
    if (signal.BoosterId == _boosterId && IsActiveAnomaly()) {
        StartRoutine(LiftInstructions());
    }
}

bool AnomalyPresenter::IsActiveAnomaly() const {
    const LocationData* location = LocationsCollection::Instance().ActiveLocation();
    return location != nullptr && location->Anomaly() == _anomalyId;
}

Routine AnomalyPresenter::LiftInstructions() {
    Hide();
    co_await Seconds(_disableDuration);
    Show();
}

} // namespace Vesperlock::HiddenObjects::inline Presenters
