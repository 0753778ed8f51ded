#pragma once

#include "General/Presenters/UI/Dialogs/DialogPresenter.h"

namespace Vesperlock::inline General::inline Signals::inline UserInterface {
struct ShowInventoryDialogSignal;
}

namespace Vesperlock::inline General::inline Presenters::inline UI {
class InventoryFilterCategoryButtonPresenter;
class InventoryItemPresenter;
class LabelPresenter;
} // namespace Vesperlock::inline General::inline Presenters::inline UI

namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs {

/// The items that the player holds, one category at a time. Its entries are made once, so opening it only filters.
class InventoryDialogPresenter final : public DialogPresenter {
public:
    static void Describe(Engine::Schema<InventoryDialogPresenter>& schema);

    void Filter(int categoryId);

private:
    void OnWake() override;
    void OnGameLoaded();
    void OnShowInventoryDialog(const ShowInventoryDialogSignal& signal);

    Engine::Handle<Engine::Transform> _itemsContainer;
    Engine::Handle<InventoryItemPresenter> _itemPrefab;
    Engine::Handle<Engine::SceneObject> _noItemsLabel;
    Engine::Handle<LabelPresenter> _categoryNameLabel;
    std::vector<Engine::Handle<InventoryFilterCategoryButtonPresenter>> _filterButtonsPresenters;
    std::vector<Engine::Handle<InventoryItemPresenter>> _itemsPresenters;
    int _filterCategoryId = 0;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs
