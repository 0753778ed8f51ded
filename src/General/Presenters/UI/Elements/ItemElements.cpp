/*
 * Fills the icon and count of four list elements from the records they are bound to, and hands a
 * tap on to ShowItemInfo with the item's id. Three of them draw in OnEnable, so their record must
 * be set before they are enabled; the success dialog's element draws in OnDataChanged and accepts
 * a null record. ItemPresenter alone follows later changes, through a subscription held from
 * OnEnable to OnDisable.
 */
#include "General/Presenters/UI/Elements/ItemElements.h"

#include "Engine/Content/Schema.h"
#include "Engine/Text/Label.h"
#include "Engine/UI/Image.h"
#include "General/Data/Collections/ItemsCollection.h"
#include "General/Data/DropData.h"
#include "General/Data/Reward/RewardData.h"
#include "General/Presenters/Requests.h"

namespace Vesperlock::inline General::inline Presenters::inline UI {
namespace {

const Engine::Sprite* IconOf(int itemId) {
    return ItemsCollection::Instance().Require(itemId).Icon();
}

} // namespace

void ItemPresenter::Describe(Engine::Schema<ItemPresenter>& schema) {
    schema.Field("iconImage", &ItemPresenter::_iconImage);
    schema.Field("countLabel", &ItemPresenter::_countLabel);
    schema.Field("showCount", &ItemPresenter::_showCount);
    schema.Action("Info", &ItemPresenter::Info);
}

void ItemPresenter::Info() const {
    ShowItemInfo(Data()->Id());
}

void ItemPresenter::OnEnable() {
    _iconImage->SetSprite(Data()->Icon());
    _countLabel->SetEnabled(_showCount);
    Data()->OnCountChanged.Add<&ItemPresenter::OnCountChanged>(this);
    // Draws the count held now, since the subscription only concerns later changes.
    OnCountChanged();
}

void ItemPresenter::OnDisable() {
    // Data() must still be the record that OnEnable subscribed to, so a record may be swapped only
    // while the element is disabled.
    Data()->OnCountChanged.Remove<&ItemPresenter::OnCountChanged>(this);
}

void ItemPresenter::OnCountChanged() const {
    if (_showCount) {
        _countLabel->SetText(std::to_string(Data()->Count()));
    }
}

void DropItemPresenter::Describe(Engine::Schema<DropItemPresenter>& schema) {
    schema.Field("iconImage", &DropItemPresenter::_iconImage);
    schema.Action("MoreDetails", &DropItemPresenter::MoreDetails);
}

void DropItemPresenter::MoreDetails() const {
    ShowItemInfo(Data()->Id());
}

void DropItemPresenter::OnEnable() {
    _iconImage->SetSprite(Data()->Icon());
}

void RewardPresenter::Describe(Engine::Schema<RewardPresenter>& schema) {
    schema.Field("iconImage", &RewardPresenter::_iconImage);
    schema.Field("showCount", &RewardPresenter::_showCount);
    schema.Field("countLabel", &RewardPresenter::_countLabel);
    schema.Action("Info", &RewardPresenter::Info);
}

void RewardPresenter::Info() const {
    ShowItemInfo(Data()->ItemId());
}

void RewardPresenter::OnEnable() {
    _iconImage->SetSprite(IconOf(Data()->ItemId()));
    // With the flag off the label keeps its text and stays as enabled as it was, unlike in
    // ItemPresenter. A count of 5 reads "+5".
    if (_showCount) {
        _countLabel->SetText(fmt::format("+{}", Data()->Count()));
    }
}

void SuccessDialogDropPanelElementPresenter::Describe(Engine::Schema<SuccessDialogDropPanelElementPresenter>& schema) {
    using Self = SuccessDialogDropPanelElementPresenter;
    schema.Field("iconImage", &Self::_iconImage);
    // May be left unset, which is why OnDataChanged tests the handle before it writes.
    schema.Field("countLabel", &Self::_countLabel).Optional();
    schema.Action("ShowInfo", &Self::ShowInfo);
}

void SuccessDialogDropPanelElementPresenter::ShowInfo() const {
    ShowItemInfo(Data()->ItemId);
}

void SuccessDialogDropPanelElementPresenter::OnDataChanged() {
    const DropData* drop = Data();
    // A null record clears the sprite and leaves the label's text alone.
    _iconImage->SetSprite(drop != nullptr ? IconOf(drop->ItemId) : nullptr);
    if (drop != nullptr && _countLabel) {
        _countLabel->SetText(fmt::format("+{}", drop->Count));
    }
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI
