/*
 * Opens a dialog when a location is failed and sends the player to the map on Continue. The signal
 * itself decides whether the dialog appears, and the base class does the showing and hiding.
 */
#include "General/Presenters/UI/Dialogs/FailDialogPresenter.h"

#include "Engine/Content/Schema.h"
#include "General/Config/GeneralConfig.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/Locations/LocationSignals.h"
#include "General/Signals/SignalsManager.h"

namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs {

void FailDialogPresenter::Describe(Engine::Schema<FailDialogPresenter>& schema) {
    schema.Base<DialogPresenter>();
    schema.Action("Continue", &FailDialogPresenter::Continue);
}

void FailDialogPresenter::OnWake() {
    // Comes first because it attaches the canvas that Show depends on.
    DialogPresenter::OnWake();
    SignalsManager::Instance().AddListener<&FailDialogPresenter::OnLocationFailed>(this);
}

void FailDialogPresenter::OnLocationFailed(const LocationFailedSignal& signal) {
    if (signal.ShowNotificationDialog) {
        Show();
    }
}

void FailDialogPresenter::Continue() {
    // The change of location is requested before the dialog starts to slide out, so it does not
    // wait for the animation.
    SignalsManager::Instance().Send(ChangeLocationSignal{.LocationId = GeneralConfig::Current().MapLocationId()});
    Hide();
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs
