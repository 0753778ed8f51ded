/*
 * Forwards a press on a tab to the store dialog with the tab's category, and picks the background
 * that fits the active category. The button does not mark itself: the dialog's Filter calls
 * UpdateState on each button in its list, which also clears the previous mark.
 */
#include "General/Presenters/UI/Shop/StoreFilterCategoryButtonPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Image.h"
#include "General/Data/CategoryData.h"
#include "General/Presenters/UI/Shop/StoreDialogPresenter.h"

namespace Vesperlock::inline General::inline Presenters::inline UI {

void StoreFilterCategoryButtonPresenter::Describe(Engine::Schema<StoreFilterCategoryButtonPresenter>& schema) {
    using Self = StoreFilterCategoryButtonPresenter;
    schema.Id<CategoryData>("categoryId", &Self::_categoryId);
    schema.Field("storeDialogPresenter", &Self::_storeDialogPresenter);
    schema.Field("backgroundImage", &Self::_backgroundImage);
    schema.Field("normalBackgroundSprite", &Self::_normalBackgroundSprite);
    schema.Field("selectedBackgroundSprite", &Self::_selectedBackgroundSprite);
    schema.Action("Filter", &Self::Filter);
}

void StoreFilterCategoryButtonPresenter::Filter() const {
    _storeDialogPresenter->Filter(_categoryId);
}

void StoreFilterCategoryButtonPresenter::UpdateState(int activeCategoryId) const {
    // With category 2 on this button, an active 2 gives the selected sprite and an active 5 the
    // normal one.
    _backgroundImage->SetSprite(activeCategoryId == _categoryId ? _selectedBackgroundSprite : _normalBackgroundSprite);
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI
