#pragma once

#include "General/Presenters/Presenter.h"

namespace Vesperlock::inline General::inline Presenters {

/// The buttons of the town's screen that open the collections, the inventory, the store and the daily bonus.
class ButtonsPanelPresenter final : public Presenter<> {
public:
    static void Describe(Engine::Schema<ButtonsPanelPresenter>& schema);

    void ShowCollections() const;
    void ShowInventory() const;
    void ShowStore() const;
    void ShowDailyBonus() const;

private:
    int _inventoryCategory = 0;
    int _storeCategory = 0;
};

} // namespace Vesperlock::inline General::inline Presenters
