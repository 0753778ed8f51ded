/*
 * A tab holds the id of its category, the dialog it reports to and two backgrounds, and turns a
 * press into a filter request.
 */
#pragma once

#include "General/Presenters/UI/UIPresenter.h"

namespace Vesperlock::Engine {
class Image;
class Sprite;
} // namespace Vesperlock::Engine

namespace Vesperlock::inline General::inline Presenters::inline Customization {

class CustomizationDialogPresenter;

/// A tab of the wardrobe that lists one category.
class CustomizationFilterCategoryButtonPresenter final : public UIPresenter<> {
public:
    static void Describe(Engine::Schema<CustomizationFilterCategoryButtonPresenter>& schema);

    void Filter() const;
    // Takes the chosen id rather than a flag, so the same call can be made on every tab.
    void ShowSelection(int filterCategoryId) const;

private:
    int _categoryId = 0;
    Engine::Handle<CustomizationDialogPresenter> _customizationDialogPresenter;
    Engine::Handle<Engine::Image> _backgroundImage;
    // The tab only points at these two sprites and does not free them.
    const Engine::Sprite* _normalBackgroundSprite = nullptr;
    const Engine::Sprite* _selectedBackgroundSprite = nullptr;
};

} // namespace Vesperlock::inline General::inline Presenters::inline Customization
