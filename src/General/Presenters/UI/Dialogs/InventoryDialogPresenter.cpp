/*
 * Builds one entry for each item when the game has loaded, and afterwards merely switches entries
 * on and off by category. A show signal filters first and then opens the dialog, while Filter can
 * also be called on its own to change the category in place. Filter keeps the entries, the
 * category name, the empty notice and the filter buttons in step with one category id.
 */
#include "General/Presenters/UI/Dialogs/InventoryDialogPresenter.h"

#include "Engine/Content/Instantiate.h"
#include "Engine/Content/Schema.h"
#include "General/Data/Collections/CategoriesCollection.h"
#include "General/Data/Collections/ItemsCollection.h"
#include "General/Presenters/UI/Elements/InventoryElements.h"
#include "General/Presenters/UI/Widgets/TranslatedLabels.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"

namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs {

void InventoryDialogPresenter::Describe(Engine::Schema<InventoryDialogPresenter>& schema) {
    using Self = InventoryDialogPresenter;
    schema.Base<DialogPresenter>();
    schema.Field("itemsContainer", &Self::_itemsContainer);
    schema.Field("itemPrefab", &Self::_itemPrefab);
    schema.Field("noItemsLabel", &Self::_noItemsLabel);
    schema.Field("categoryNameLabel", &Self::_categoryNameLabel);
    schema.Field("filterButtonsPresenters", &Self::_filterButtonsPresenters);
}

void InventoryDialogPresenter::OnWake() {
    DialogPresenter::OnWake();
    auto& bus = SignalsManager::Instance();
    bus.AddListener<GameLoadedSignal, &InventoryDialogPresenter::OnGameLoaded>(this);
    bus.AddListener<&InventoryDialogPresenter::OnShowInventoryDialog>(this);
}

void InventoryDialogPresenter::OnGameLoaded() {
    HashSet<ItemData*> items;
    ItemsCollection::Instance().GetItems(items);
    for (ItemData* item : items) {
        // The prefab is switched off before it is copied, and the copy gets its item before
        // Initialize.
        _itemPrefab->Owner().SetActive(false);
        auto& entry = Engine::Instantiate(*_itemPrefab, _itemsContainer->Owner());
        entry.SetData(item);
        entry.Initialize();
        _itemsPresenters.emplace_back(&entry);
    }
}

void InventoryDialogPresenter::OnShowInventoryDialog(const ShowInventoryDialogSignal& signal) {
    // Filtering before Show means the dialog slides in with the right entries. If it is open
    // already, Show does nothing but the new category still applies.
    Filter(signal.FilterCategoryId);
    Show();
}

void InventoryDialogPresenter::Filter(int categoryId) {
    _filterCategoryId = categoryId;
    bool isAnyShown = false;
    for (const auto& entry : _itemsPresenters) {
        // The |= calls Filter on each entry even after one is shown. A short-circuiting || would
        // leave the remaining entries in the state of the previous category.
        isAnyShown |= entry->Filter(categoryId);
    }
    const CategoryData* category = CategoriesCollection::Instance().GetElementById(categoryId);
    // An id without a category is allowed: the entries are still filtered by it, and the label
    // gets an empty term.
    _categoryNameLabel->SetTranslationTerm(category != nullptr ? category->Name() : std::string());
    _noItemsLabel->SetActive(!isAnyShown);
    for (const auto& button : _filterButtonsPresenters) {
        button->UpdateState(_filterCategoryId);
    }
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs
