/*
 * Declares a tab button that knows its category and its dialog but not whether it is selected. The
 * active category is passed in with each update.
 */
#pragma once

#include "General/Presenters/UI/UIPresenter.h"

namespace Vesperlock::Engine {
class Image;
class Sprite;
} // namespace Vesperlock::Engine

namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs {
class StoreDialogPresenter;
}

namespace Vesperlock::inline General::inline Presenters::inline UI {

/// A tab of the store: one category.
class StoreFilterCategoryButtonPresenter final : public UIPresenter<> {
public:
    static void Describe(Engine::Schema<StoreFilterCategoryButtonPresenter>& schema);

    void Filter() const;
    int CategoryId() const { return _categoryId; }
    void UpdateState(int activeCategoryId) const;

private:
    int _categoryId = 0;
    // Each refers to the other: the button calls the dialog's Filter, which calls back
    // UpdateState.
    Engine::Handle<StoreDialogPresenter> _storeDialogPresenter;
    Engine::Handle<Engine::Image> _backgroundImage;
    // Stored as plain pointers; the two are swapped on the one background image.
    const Engine::Sprite* _normalBackgroundSprite = nullptr;
    const Engine::Sprite* _selectedBackgroundSprite = nullptr;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI
