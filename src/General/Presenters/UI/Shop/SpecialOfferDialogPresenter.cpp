/*
 * Opens on a signal that brings the rewards, an offer id and an actor id, and keeps the two ids
 * for later. The offer is looked up by its id each time it is needed, so no pointer to it is held.
 * Showing and hiding the dialog also shows and hides the actor. While enabled, the dialog
 * refreshes its price when the state of its own offer changes.
 */
#include "General/Presenters/UI/Shop/SpecialOfferDialogPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Text/Label.h"
#include "General/Data/Bank/OfferData.h"
#include "General/Data/Collections/OffersCollection.h"
#include "General/Managers/PurchaseManager.h"
#include "General/Presenters/UI/Elements/ElementPanels.h"
#include "General/Signals/EconomySignals.h"
#include "General/Signals/SceneSignals.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"

namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs {

void SpecialOfferDialogPresenter::Describe(Engine::Schema<SpecialOfferDialogPresenter>& schema) {
    using Self = SpecialOfferDialogPresenter;
    schema.Base<DialogPresenter>();
    schema.Field("rewardPanelPresenter", &Self::_rewardPanelPresenter);
    schema.Field("priceLabel", &Self::_priceLabel);
    schema.Action("Continue", &Self::Continue);
    schema.Action("Purchase", &Self::Purchase);
}

bool SpecialOfferDialogPresenter::Show() {
    // The actor is called only if the dialog really opened. Hide mirrors this, so a refused call
    // sends no signal.
    if (!DialogPresenter::Show()) {
        return false;
    }
    SignalsManager::Instance().Send(ShowActorSignal{.ActorId = _actorId});
    return true;
}

bool SpecialOfferDialogPresenter::Hide() {
    if (!DialogPresenter::Hide()) {
        return false;
    }
    SignalsManager::Instance().Send(HideActorSignal{.ActorId = _actorId});
    return true;
}

void SpecialOfferDialogPresenter::Purchase() const {
    // An id that the collection does not know gives null, and the press then does nothing.
    if (const OfferData* offer = OffersCollection::Instance().GetOfferById(_offerId)) {
        PurchaseManager::Instance().Purchase(*offer);
    }
}

void SpecialOfferDialogPresenter::OnWake() {
    DialogPresenter::OnWake();
    // The panel is initialized before the listener is added, so it is ready when the first signal
    // lists rewards in it.
    _rewardPanelPresenter->Initialize();
    SignalsManager::Instance().AddListener<&SpecialOfferDialogPresenter::OnShowSpecialOffer>(this);
}

void SpecialOfferDialogPresenter::OnEnable() {
    // Bound to the enabled state, unlike the listener from OnWake, which must hear the request
    // while the dialog is still closed.
    SignalsManager::Instance().AddListener<&SpecialOfferDialogPresenter::OnOfferStateChanged>(this);
}

void SpecialOfferDialogPresenter::OnDisable() {
    SignalsManager::Instance().RemoveListener<&SpecialOfferDialogPresenter::OnOfferStateChanged>(this);
}

void SpecialOfferDialogPresenter::OnShowSpecialOffer(const ShowSpecialOfferDialogSignal& signal) {
    ListRewards(*_rewardPanelPresenter, signal.Rewards);
    // Both ids must be stored before the calls below: UpdatePrice looks up the offer by one, and
    // Show sends the other to the actor.
    _offerId = signal.OfferId;
    _actorId = signal.ActorId;
    UpdatePrice();
    Show();
}

void SpecialOfferDialogPresenter::OnOfferStateChanged(const OfferStateChangedSignal& signal) const {
    // The signal can concern another offer; with 7 stored here, a change of offer 8 leaves the
    // label alone.
    if (signal.OfferId == _offerId) {
        UpdatePrice();
    }
}

void SpecialOfferDialogPresenter::UpdatePrice() const {
    const OfferData* offer = OffersCollection::Instance().GetOfferById(_offerId);
    _priceLabel->SetText(offer != nullptr ? offer->PriceMetadata() : std::string());
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs
