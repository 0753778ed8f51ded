#pragma once

#include "General/Presenters/UI/Dialogs/DialogPresenter.h"

namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs {

/// Asks the player to rate the game in the store.
class RateDialogPresenter final : public DialogPresenter {
public:
    static void Describe(Engine::Schema<RateDialogPresenter>& schema);

    void Rate();
    void ClosePopup();
    void RejectRequest();

private:
    void OnWake() override;
    void OnShowRateDialog() { Show(); }
    void Answer(int result);

    std::string _googlePlayRateUrl;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs
