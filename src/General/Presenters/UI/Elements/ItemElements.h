#pragma once

#include "General/Presenters/UI/UIPresenter.h"

namespace Vesperlock::Engine {
class Image;
class Label;
} // namespace Vesperlock::Engine

namespace Vesperlock::inline General::inline Data {
class ItemData;
class RewardData;
struct DropData;
} // namespace Vesperlock::inline General::inline Data

// List elements that picture an item. A tap on any of them opens the item's dialog.
namespace Vesperlock::inline General::inline Presenters::inline UI {

/// An item with the count that the player holds.
class ItemPresenter final : public UIPresenter<ItemData> {
public:
    static void Describe(Engine::Schema<ItemPresenter>& schema);

    void Info() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnCountChanged() const;

    Engine::Handle<Engine::Image> _iconImage;
    Engine::Handle<Engine::Label> _countLabel;
    bool _showCount = false;
};

/// An item that a location may drop.
class DropItemPresenter final : public UIPresenter<const ItemData> {
public:
    static void Describe(Engine::Schema<DropItemPresenter>& schema);

    void MoreDetails() const;

private:
    void OnEnable() override;

    Engine::Handle<Engine::Image> _iconImage;
};

class RewardPresenter final : public UIPresenter<const RewardData> {
public:
    static void Describe(Engine::Schema<RewardPresenter>& schema);

    void Info() const;

private:
    void OnEnable() override;

    Engine::Handle<Engine::Image> _iconImage;
    bool _showCount = false;
    Engine::Handle<Engine::Label> _countLabel;
};

/// A pending grant of the attempt that was just won.
class SuccessDialogDropPanelElementPresenter final : public UIPresenter<const DropData> {
public:
    static void Describe(Engine::Schema<SuccessDialogDropPanelElementPresenter>& schema);

    void ShowInfo() const;

private:
    void OnDataChanged() override;

    Engine::Handle<Engine::Image> _iconImage;
    Engine::Handle<Engine::Label> _countLabel;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI
