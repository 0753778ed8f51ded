/*
 * Drives the inventory's entries and its category tabs. An entry binds to one item, listens to its
 * count, and is shown or hidden by Filter according to count and category. A tab holds a category
 * id, passes it to the inventory dialog when pressed, and picks its background by comparing it
 * with the active category.
 */
#include "General/Presenters/UI/Elements/InventoryElements.h"

#include "Engine/Content/Schema.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Text/Label.h"
#include "Engine/UI/Image.h"
#include "General/Data/CategoryData.h"
#include "General/Data/Items/ItemData.h"
#include "General/Presenters/Requests.h"
#include "General/Presenters/UI/Dialogs/InventoryDialogPresenter.h"
#include "General/Presenters/UI/Widgets/TranslatedLabels.h"

namespace Vesperlock::inline General::inline Presenters::inline UI {

void InventoryItemPresenter::Describe(Engine::Schema<InventoryItemPresenter>& schema) {
    schema.Field("iconImage", &InventoryItemPresenter::_iconImage);
    schema.Field("titleLabel", &InventoryItemPresenter::_titleLabel);
    schema.Field("countLabel", &InventoryItemPresenter::_countLabel);
    schema.Action("ShowInfo", &InventoryItemPresenter::ShowInfo);
}

// Needs the item to be set already, since Data() is dereferenced at once. Call it once per entry,
// because each call adds the count listener.
void InventoryItemPresenter::Initialize() {
    ItemData& item = *Data();
    Owner().SetName(fmt::format("Inventory Item #{}", item.Id()));
    item.OnCountChanged.Add<&InventoryItemPresenter::OnCountChanged>(this);
    _iconImage->SetSprite(item.Icon());
    // The label translates the term again whenever the language changes.
    _titleLabel->SetTranslationTerm(item.Name());
    // Called by hand because the listener reports only later changes; this sets the first text and
    // hides an entry whose count is 0.
    OnCountChanged();
}

bool InventoryItemPresenter::Filter(int categoryId) {
    // An item with count 0 stays hidden even in its own category.
    const bool isShown = Data()->Count() > 0 && Data()->Category() == categoryId;
    Owner().SetActive(isShown);
    return isShown;
}

void InventoryItemPresenter::ShowInfo() const {
    ShowItemInfo(Data()->Id());
}

void InventoryItemPresenter::OnCountChanged() {
    _countLabel->SetText(fmt::format("x{}", Data()->Count()));
    // Only hides: when a count rises from 0 to 2 the text becomes x2, but showing the entry is
    // left to Filter.
    if (Data()->Count() <= 0) {
        Hide();
    }
}

void InventoryFilterCategoryButtonPresenter::Describe(Engine::Schema<InventoryFilterCategoryButtonPresenter>& schema) {
    using Self = InventoryFilterCategoryButtonPresenter;
    schema.Id<CategoryData>("categoryId", &Self::_categoryId);
    schema.Field("inventoryDialogPresenter", &Self::_inventoryDialogPresenter);
    schema.Field("backgroundImage", &Self::_backgroundImage);
    schema.Field("normalBackgroundSprite", &Self::_normalBackgroundSprite);
    schema.Field("selectedBackgroundSprite", &Self::_selectedBackgroundSprite);
    schema.Action("Filter", &Self::Filter);
}

void InventoryFilterCategoryButtonPresenter::UpdateState(int activeCategoryId) const {
    _backgroundImage->SetSprite(activeCategoryId == _categoryId ? _selectedBackgroundSprite : _normalBackgroundSprite);
}

void InventoryFilterCategoryButtonPresenter::Filter() const {
    // The tab filters nothing itself and leaves its own background to UpdateState.
    _inventoryDialogPresenter->Filter(_categoryId);
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI
