/*
 * Declares a dialog that remembers its offer and its actor by id between the signal that opens it
 * and the later calls. Both overrides report whether the dialog really changed its state.
 */
#pragma once

#include "General/Presenters/UI/Dialogs/DialogPresenter.h"

namespace Vesperlock::Engine {
class Label;
}

namespace Vesperlock::inline General::inline Signals {
struct OfferStateChangedSignal;
}

namespace Vesperlock::inline General::inline Signals::inline UserInterface {
struct ShowSpecialOfferDialogSignal;
}

namespace Vesperlock::inline General::inline Presenters::inline UI {
class RewardPanelPresenter;
}

namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs {

/// One real-money pack with everything in it, presented by a townsperson.
class SpecialOfferDialogPresenter final : public DialogPresenter {
public:
    static void Describe(Engine::Schema<SpecialOfferDialogPresenter>& schema);

    bool Show() override;
    bool Hide() override;
    // An action for the scene to bind; it drops the result of Hide.
    void Continue() { Hide(); }
    void Purchase() const;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnShowSpecialOffer(const ShowSpecialOfferDialogSignal& signal);
    void OnOfferStateChanged(const OfferStateChangedSignal& signal) const;
    void UpdatePrice() const;

    Engine::Handle<RewardPanelPresenter> _rewardPanelPresenter;
    Engine::Handle<Engine::Label> _priceLabel;
    // Both ids stay 0 until the first request and keep the last values after the dialog is hidden.
    int _offerId = 0;
    int _actorId = 0;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs
