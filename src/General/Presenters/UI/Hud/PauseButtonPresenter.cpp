/*
 * Turns the button's Pause action into a ShowPauseDialogSignal; opening the dialog, and whatever
 * else a pause involves, is left to the listeners of that signal.
 */
#include "General/Presenters/UI/Hud/PauseButtonPresenter.h"

#include "Engine/Content/Schema.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"

namespace Vesperlock::inline General::inline Presenters::inline UI {

void PauseButtonPresenter::Describe(Engine::Schema<PauseButtonPresenter>& schema) {
    schema.Action("Pause", &PauseButtonPresenter::Pause);
}

void PauseButtonPresenter::Pause() const {
    SignalsManager::Instance().Send(ShowPauseDialogSignal{});
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI
