#pragma once

#include "General/Presenters/UI/Dialogs/DialogPresenter.h"

namespace Vesperlock::inline General::inline Signals::inline Locations {
struct LocationFailedSignal;
}

namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs {

/// After an attempt that was given up or a fight that was lost. Continue goes home to the map.
class FailDialogPresenter final : public DialogPresenter {
public:
    static void Describe(Engine::Schema<FailDialogPresenter>& schema);

    void Continue();

private:
    void OnWake() override;
    void OnLocationFailed(const LocationFailedSignal& signal);
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs
