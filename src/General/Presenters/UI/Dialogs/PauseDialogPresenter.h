#pragma once

#include "General/Presenters/UI/Dialogs/DialogPresenter.h"

namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs {

/// Holds a location still. Closing it plays on; Map abandons the attempt and its drop.
class PauseDialogPresenter final : public DialogPresenter {
public:
    static void Describe(Engine::Schema<PauseDialogPresenter>& schema);

    void Map();

private:
    void OnWake() override;
    void OnShowPauseDialog() { Show(); }

    int _mapLocationId = 0;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs
