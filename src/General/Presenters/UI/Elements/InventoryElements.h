#pragma once

#include "General/Presenters/UI/UIPresenter.h"

namespace Vesperlock::Engine {
class Image;
class Label;
class Sprite;
} // namespace Vesperlock::Engine

namespace Vesperlock::inline General::inline Data {
class ItemData;
}

namespace Vesperlock::inline General::inline Presenters::inline UI {

class LabelPresenter;

inline namespace Dialogs {
class InventoryDialogPresenter;
}

/// One item of the inventory. It is made once and follows its item's count for the run.
class InventoryItemPresenter final : public UIPresenter<ItemData> {
public:
    static void Describe(Engine::Schema<InventoryItemPresenter>& schema);

    void Initialize();
    /// Shows the entry while the item is held and in the category; returns whether it is shown.
    bool Filter(int categoryId);
    void ShowInfo() const;

private:
    void OnCountChanged();

    Engine::Handle<Engine::Image> _iconImage;
    Engine::Handle<LabelPresenter> _titleLabel;
    Engine::Handle<Engine::Label> _countLabel;
};

/// A tab of the inventory that shows one category.
class InventoryFilterCategoryButtonPresenter final : public UIPresenter<> {
public:
    static void Describe(Engine::Schema<InventoryFilterCategoryButtonPresenter>& schema);

    void UpdateState(int activeCategoryId) const;
    void Filter() const;
    int CategoryId() const { return _categoryId; }

private:
    int _categoryId = 0;
    Engine::Handle<Dialogs::InventoryDialogPresenter> _inventoryDialogPresenter;
    Engine::Handle<Engine::Image> _backgroundImage;
    const Engine::Sprite* _normalBackgroundSprite = nullptr;
    const Engine::Sprite* _selectedBackgroundSprite = nullptr;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI
