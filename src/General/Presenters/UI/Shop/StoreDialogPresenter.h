#pragma once

#include "General/Presenters/UI/Dialogs/DialogPresenter.h"

namespace Vesperlock::Engine {
class Label;
}

namespace Vesperlock::inline General::inline Data {
class ItemData;
}

namespace Vesperlock::inline General::inline Signals::inline UserInterface {
struct ShowStoreDialogSignal;
}

namespace Vesperlock::inline General::inline Presenters::inline UI {
class StoreFilterCategoryButtonPresenter;
class StoreProductPresenter;
} // namespace Vesperlock::inline General::inline Presenters::inline UI

namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs {

/// Sells products for coins and gems, one category at a time. A price the player cannot pay leads to the bank.
class StoreDialogPresenter final : public DialogPresenter {
public:
    static void Describe(Engine::Schema<StoreDialogPresenter>& schema);

    /// Shows the products of one category and marks its tab.
    void Filter(int categoryId);
    void AddFunds() const;

private:
    void OnWake() override;
    void OnGameLoaded();
    void OnShowStoreDialog(const ShowStoreDialogSignal& signal);
    void UpdateBalance() const;

    Engine::Handle<Engine::Transform> _container;
    Engine::Handle<StoreProductPresenter> _productPrefab;
    std::vector<int> _categories;
    std::vector<Engine::Handle<StoreFilterCategoryButtonPresenter>> _filterButtonsPresenters;
    Engine::Handle<Engine::Label> _coinCountLabel;
    Engine::Handle<Engine::Label> _gemCountLabel;

    ItemData* _coinItemData = nullptr;
    ItemData* _gemItemData = nullptr;
    std::vector<StoreProductPresenter*> _productsPresenters;
    int _activeCategoryId = 0;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs
