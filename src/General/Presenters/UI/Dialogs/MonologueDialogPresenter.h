/*
 * Declares a dialog that holds a message label and the id of an actor, and that a signal opens
 * through a private handler. Continue goes through Hide, so whatever the override does on closing
 * also happens when the player moves on.
 */
#pragma once

#include "General/Presenters/UI/Dialogs/DialogPresenter.h"

namespace Vesperlock::inline General::inline Signals::inline UserInterface {
struct ShowMonologueDialogSignal;
}

namespace Vesperlock::inline General::inline Presenters::inline UI {
class LabelPresenter;
}

namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs {

/// One line of an actor, who stands beside it.
class MonologueDialogPresenter final : public DialogPresenter {
public:
    static void Describe(Engine::Schema<MonologueDialogPresenter>& schema);

    bool Show() override;
    bool Hide() override;
    void Continue() { Hide(); }

private:
    void OnWake() override;
    void OnShowMonologue(const ShowMonologueDialogSignal& signal);

    Engine::Handle<LabelPresenter> _messageLabel;
    int _actorId = 0;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs
