/*
 * Opens a dialog with the player's current level when a signal asks for it. The signal's handler
 * takes no arguments: the number is read from the profile at that moment, so the profile must
 * already hold the new level.
 */
#include "General/Presenters/UI/Dialogs/NewLevelDialogPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Text/Label.h"
#include "General/Data/ProfileData.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"

namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs {

void NewLevelDialogPresenter::Describe(Engine::Schema<NewLevelDialogPresenter>& schema) {
    schema.Base<DialogPresenter>();
    schema.Field("levelLabel", &NewLevelDialogPresenter::_levelLabel);
}

void NewLevelDialogPresenter::OnWake() {
    DialogPresenter::OnWake();
    SignalsManager::Instance().AddListener<ShowNewLevelDialogSignal, &NewLevelDialogPresenter::OnShowNewLevelDialog>(
        this);
}

// Levels count from 0 inside, from 1 for the player.
void NewLevelDialogPresenter::OnShowNewLevelDialog() {
    // A stored level of 4 is shown as "5".
    _levelLabel->SetText(fmt::format("{}", ProfileData::Current().Level() + 1));
    Show();
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs
