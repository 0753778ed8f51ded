#pragma once

#include "General/Presenters/UI/Dialogs/DialogPresenter.h"

namespace Vesperlock::Engine {
class Label;
}

namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs {

/// Congratulates the player on a new level.
class NewLevelDialogPresenter final : public DialogPresenter {
public:
    static void Describe(Engine::Schema<NewLevelDialogPresenter>& schema);

private:
    void OnWake() override;
    void OnShowNewLevelDialog();

    Engine::Handle<Engine::Label> _levelLabel;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs
