/*
 * Opens the pause dialog on a signal and offers a way out to the location set as mapLocationId.
 * Closing the dialog otherwise sends nothing from here; only Map ends the attempt.
 */
#include "General/Presenters/UI/Dialogs/PauseDialogPresenter.h"

#include "Engine/Content/Schema.h"
#include "General/Data/LocationData.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/Locations/LocationSignals.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"

namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs {

void PauseDialogPresenter::Describe(Engine::Schema<PauseDialogPresenter>& schema) {
    schema.Base<DialogPresenter>();
    schema.Id<LocationData>("mapLocationId", &PauseDialogPresenter::_mapLocationId);
    schema.Action("Map", &PauseDialogPresenter::Map);
}

void PauseDialogPresenter::OnWake() {
    DialogPresenter::OnWake();
    SignalsManager::Instance().AddListener<ShowPauseDialogSignal, &PauseDialogPresenter::OnShowPauseDialog>(this);
}

// The attempt is reported as failed before the change of location is asked for, so listeners hear
// of the failure first. The dialog closes last.
void PauseDialogPresenter::Map() {
    // Without the fail dialog: leaving is the player's own choice.
    SignalsManager::Instance().Send(LocationFailedSignal{.ShowNotificationDialog = false});
    SignalsManager::Instance().Send(ChangeLocationSignal{.LocationId = _mapLocationId});
    Hide();
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs
