/*
 * Creates a card for each product of the configured categories once the game has loaded, then
 * switches cards on and off to show one category. The cards start inactive, and Filter decides
 * which of them appear. A request to open carries the category, and the tab buttons call the same
 * Filter later. The two balance labels follow the counts of the coin and gem items, which are
 * looked up during loading.
 */
#include "General/Presenters/UI/Shop/StoreDialogPresenter.h"

#include "Engine/Content/Instantiate.h"
#include "Engine/Content/Schema.h"
#include "Engine/Text/Label.h"
#include "General/Config/GeneralConfig.h"
#include "General/Data/CategoryData.h"
#include "General/Data/Collections/ItemsCollection.h"
#include "General/Data/Collections/ProductsCollection.h"
#include "General/Presenters/UI/Shop/StoreFilterCategoryButtonPresenter.h"
#include "General/Presenters/UI/Shop/StoreProductPresenter.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"

#include <algorithm>

namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs {

void StoreDialogPresenter::Describe(Engine::Schema<StoreDialogPresenter>& schema) {
    using Self = StoreDialogPresenter;
    schema.Base<DialogPresenter>();
    schema.Field("container", &Self::_container);
    schema.Field("productPrefab", &Self::_productPrefab);
    schema.Id<CategoryData>("categories", &Self::_categories);
    schema.Field("filterButtonsPresenters", &Self::_filterButtonsPresenters);
    schema.Field("coinCountLabel", &Self::_coinCountLabel);
    schema.Field("gemCountLabel", &Self::_gemCountLabel);
    schema.Action("AddFunds", &Self::AddFunds);
}

void StoreDialogPresenter::Filter(int categoryId) {
    _activeCategoryId = categoryId;
    // Every card and every button gets the same id and decides for itself. With 3, cards of
    // category 3 turn on, the others turn off, and only buttons for 3 look selected.
    for (StoreProductPresenter* product : _productsPresenters) {
        product->Filter(categoryId);
    }
    for (const auto& button : _filterButtonsPresenters) {
        button->UpdateState(_activeCategoryId);
    }
    // Sent last, so listeners find the cards and buttons already in their new state.
    SignalsManager::Instance().Send(StoreDialogFilteredSignal{});
}

void StoreDialogPresenter::AddFunds() const {
    // Hiding comes first; in the reverse order the bank would be hidden together with the rest.
    SignalsManager::Instance().Send(HideAllDialogsSignal{});
    SignalsManager::Instance().Send(ShowBankDialogSignal{});
}

void StoreDialogPresenter::OnWake() {
    DialogPresenter::OnWake();
    SignalsManager::Instance().AddListener<GameLoadedSignal, &StoreDialogPresenter::OnGameLoaded>(this);
    SignalsManager::Instance().AddListener<&StoreDialogPresenter::OnShowStoreDialog>(this);
}

void StoreDialogPresenter::OnGameLoaded() {
    std::vector<ProductData*> products;
    ProductsCollection::Instance().GetProducts(products);
    for (ProductData* product : products) {
        // Products of a category that is not listed get no card at all, so filtering by that
        // category shows an empty store. An empty list gives no cards.
        if (std::ranges::find(_categories, product->Category()) != _categories.end()) {
            // The card's OnWake reads its product, so the copy must stay inactive until SetData
            // has run. No Show follows here, since Filter activates the cards.
            _productPrefab->Owner().SetActive(false);
            auto& presenter = Engine::Instantiate(*_productPrefab, _container->Owner());
            presenter.SetData(product);
            _productsPresenters.push_back(&presenter);
        }
    }

    const GeneralConfig& config = GeneralConfig::Current();
    // Both items must be found before the listeners are added, because UpdateBalance reads both
    // whichever count changed.
    _coinItemData = &ItemsCollection::Instance().Require(config.CoinItemId());
    _gemItemData = &ItemsCollection::Instance().Require(config.GemItemId());
    _coinItemData->OnCountChanged.Add<&StoreDialogPresenter::UpdateBalance>(this);
    _gemItemData->OnCountChanged.Add<&StoreDialogPresenter::UpdateBalance>(this);
    // The events report only later changes, so the first values are written here.
    UpdateBalance();
}

void StoreDialogPresenter::OnShowStoreDialog(const ShowStoreDialogSignal& signal) {
    // Filtering comes before showing, so the dialog opens with the requested category and not with
    // the previous one.
    Filter(signal.FilterCategoryId);
    Show();
}

void StoreDialogPresenter::UpdateBalance() const {
    _coinCountLabel->SetText(std::to_string(_coinItemData->Count()));
    _gemCountLabel->SetText(std::to_string(_gemItemData->Count()));
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs
