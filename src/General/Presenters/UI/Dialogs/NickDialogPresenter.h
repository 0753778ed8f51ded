#pragma once

#include "General/Presenters/UI/Dialogs/DialogPresenter.h"

namespace Vesperlock::Engine {
class TextField;
}

namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs {

/// Lets the player choose a nick. Nothing opens it: the wardrobe has a nick field of its own.
class NickDialogPresenter final : public DialogPresenter {
public:
    static void Describe(Engine::Schema<NickDialogPresenter>& schema);

    bool Show() override;
    void ApplyNick();

private:
    Engine::Handle<Engine::TextField> _inputField;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs
