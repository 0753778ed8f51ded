/*
 * Links one category tab with the wardrobe dialog in both directions. A press goes out through the
 * "Filter" action to the dialog, with this tab's category id. The chosen id comes back through
 * ShowSelection, which picks the background. The tab keeps no selected flag of its own, so its
 * look changes only when ShowSelection is called.
 */
#include "General/Presenters/Customization/CustomizationFilterCategoryButtonPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Image.h"
#include "General/Data/CategoryData.h"
#include "General/Presenters/Customization/CustomizationDialogPresenter.h"

namespace Vesperlock::inline General::inline Presenters::inline Customization {

void CustomizationFilterCategoryButtonPresenter::Describe(
    Engine::Schema<CustomizationFilterCategoryButtonPresenter>& schema) {
    using Self = CustomizationFilterCategoryButtonPresenter;
    schema.Id<CategoryData>("categoryId", &Self::_categoryId);
    schema.Field("customizationDialogPresenter", &Self::_customizationDialogPresenter);
    schema.Field("backgroundImage", &Self::_backgroundImage);
    schema.Field("normalBackgroundSprite", &Self::_normalBackgroundSprite);
    schema.Field("selectedBackgroundSprite", &Self::_selectedBackgroundSprite);
    schema.Action("Filter", &Self::Filter);
}

void CustomizationFilterCategoryButtonPresenter::Filter() const {
    _customizationDialogPresenter->Filter(_categoryId);
}

void CustomizationFilterCategoryButtonPresenter::ShowSelection(int filterCategoryId) const {
    // With _categoryId 3, a call with 3 sets the selected sprite and a call with 5 the normal one.
    // The tab that loses the selection must therefore be called as well as the one that gains it.
    _backgroundImage->SetSprite(filterCategoryId == _categoryId ? _selectedBackgroundSprite : _normalBackgroundSprite);
}

} // namespace Vesperlock::inline General::inline Presenters::inline Customization
