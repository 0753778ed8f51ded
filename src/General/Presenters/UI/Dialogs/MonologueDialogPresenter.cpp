/*
 * Shows a line of monologue and brings its actor on and off together with the dialog. The signal
 * supplies the text and the actor id, both stored before Show. Show and Hide extend the base
 * versions and signal the actor only when the base accepted the call.
 */
#include "General/Presenters/UI/Dialogs/MonologueDialogPresenter.h"

#include "Engine/Content/Schema.h"
#include "General/Presenters/UI/Widgets/TranslatedLabels.h"
#include "General/Signals/SceneSignals.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"

namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs {

void MonologueDialogPresenter::Describe(Engine::Schema<MonologueDialogPresenter>& schema) {
    schema.Base<DialogPresenter>();
    schema.Field("messageLabel", &MonologueDialogPresenter::_messageLabel);
    schema.Action("Continue", &MonologueDialogPresenter::Continue);
}

void MonologueDialogPresenter::OnWake() {
    DialogPresenter::OnWake();
    SignalsManager::Instance().AddListener<&MonologueDialogPresenter::OnShowMonologue>(this);
}

void MonologueDialogPresenter::OnShowMonologue(const ShowMonologueDialogSignal& signal) {
    // The label fills in the parameters, and translates the line again when the language changes.
    _messageLabel->SetTranslationTerm(signal.MessageTranslationTerm);
    // Must be set before Show, which sends it on.
    _actorId = signal.ActorId;
    Show();
}

bool MonologueDialogPresenter::Show() {
    // A refused Show sends no actor signal.
    if (!DialogPresenter::Show()) {
        return false;
    }
    SignalsManager::Instance().Send(ShowActorSignal{.ActorId = _actorId});
    return true;
}

bool MonologueDialogPresenter::Hide() {
    if (!DialogPresenter::Hide()) {
        return false;
    }
    // Sent as the slide-out starts. Hide is virtual, so the actor also leaves when the dialog is
    // closed by the signal that hides all dialogs.
    SignalsManager::Instance().Send(HideActorSignal{.ActorId = _actorId});
    return true;
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs
