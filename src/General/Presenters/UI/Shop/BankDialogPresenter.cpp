/*
 * Builds one card for each offer of a single category when the game has loaded, and opens on
 * request. The cards are made once, from a prefab, and stay under the container. Each opening then
 * only chooses between the tab with the offers and the tab for a purchase manager that is not
 * initialized.
 */
#include "General/Presenters/UI/Shop/BankDialogPresenter.h"

#include "Engine/Content/Instantiate.h"
#include "Engine/Content/Schema.h"
#include "General/Data/Bank/OfferData.h"
#include "General/Data/CategoryData.h"
#include "General/Data/Collections/OffersCollection.h"
#include "General/Managers/PurchaseManager.h"
#include "General/Presenters/UI/Shop/BankOfferPresenter.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"

#include <algorithm>

namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs {

void BankDialogPresenter::Describe(Engine::Schema<BankDialogPresenter>& schema) {
    using Self = BankDialogPresenter;
    schema.Base<DialogPresenter>();
    schema.Id<CategoryData>("categoryId", &Self::_categoryId);
    schema.Field("offersTab", &Self::_offersTab);
    schema.Field("notInitializedTab", &Self::_notInitializedTab);
    schema.Field("container", &Self::_container);
    schema.Field("offerPrefab", &Self::_offerPrefab);
}

void BankDialogPresenter::OnWake() {
    DialogPresenter::OnWake();
    SignalsManager::Instance().AddListener<GameLoadedSignal, &BankDialogPresenter::OnGameLoaded>(this);
    SignalsManager::Instance().AddListener<ShowBankDialogSignal, &BankDialogPresenter::OnShowBankDialog>(this);
}

void BankDialogPresenter::OnGameLoaded() {
    std::vector<OfferData*> offers;
    OffersCollection::Instance().GetOffers(offers);
    // Ascending by sort order. The sort is stable, so offers with the same order keep the sequence
    // in which the collection gave them.
    std::ranges::stable_sort(offers, {}, &OfferData::SortOrder);
    for (OfferData* offer : offers) {
        if (offer->Category() == _categoryId) {
            // The copy must start inactive, because the card's OnEnable reads its record and would
            // find none before SetData. Hence the order: switch off, copy, set the data, show.
            _offerPrefab->Owner().SetActive(false);
            auto& presenter = Engine::Instantiate(*_offerPrefab, _container->Owner());
            // So that a test or a tutorial can tell the offers apart.
            presenter.Owner().SetName(fmt::format("Offer #{}", offer->Id()));
            presenter.SetData(offer);
            presenter.Show();
        }
    }
}

void BankDialogPresenter::OnShowBankDialog() {
    // Asked anew at each opening and not watched afterwards, so a dialog that is already open
    // keeps its tab until the next request.
    const bool initialized = PurchaseManager::Instance().Initialized();
    _offersTab->SetActive(initialized);
    _notInitializedTab->SetActive(!initialized);
    Show();
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs
