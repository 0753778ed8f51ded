/*
 * Turns the buttons of a panel into signals that ask for dialogs. Each action sends one signal and
 * does nothing else, so the panel neither opens a dialog itself nor learns whether one appeared.
 * The inventory and the store also get an authored category to filter by.
 */
#include "General/Presenters/Map/ButtonsPanelPresenter.h"

#include "Engine/Content/Schema.h"
#include "General/Data/CategoryData.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"

namespace Vesperlock::inline General::inline Presenters {

void ButtonsPanelPresenter::Describe(Engine::Schema<ButtonsPanelPresenter>& schema) {
    using Self = ButtonsPanelPresenter;
    schema.Id<CategoryData>("inventoryCategory", &Self::_inventoryCategory);
    schema.Id<CategoryData>("storeCategory", &Self::_storeCategory);
    // The action names are plain strings, so renaming a method doesn't change them, and data that
    // uses a name depends on it staying the same.
    schema.Action("ShowCollections", &Self::ShowCollections);
    schema.Action("ShowInventory", &Self::ShowInventory);
    schema.Action("ShowStore", &Self::ShowStore);
    schema.Action("ShowDailyBonus", &Self::ShowDailyBonus);
}

void ButtonsPanelPresenter::ShowCollections() const {
    SignalsManager::Instance().Send(ShowCollectionsDialogSignal{});
}

void ButtonsPanelPresenter::ShowInventory() const {
    SignalsManager::Instance().Send(ShowInventoryDialogSignal{.FilterCategoryId = _inventoryCategory});
}

void ButtonsPanelPresenter::ShowStore() const {
    SignalsManager::Instance().Send(ShowStoreDialogSignal{.FilterCategoryId = _storeCategory});
}

void ButtonsPanelPresenter::ShowDailyBonus() const {
    SignalsManager::Instance().Send(ShowDailyBonusDialogSignal{});
}

} // namespace Vesperlock::inline General::inline Presenters
