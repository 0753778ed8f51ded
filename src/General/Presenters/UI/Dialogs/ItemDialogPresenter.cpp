/*
 * Fills a dialog with one item and lets the player use it if it can be used. The show signal picks
 * the item, and the icon, title, texts and buttons are all set before the dialog opens. WriteTexts
 * composes the count and the description, and runs again when the language changes. It reads the
 * current item, as does the parameter lookup that it triggers, so an item must be set before
 * either runs.
 */
#include "General/Presenters/UI/Dialogs/ItemDialogPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Text/Label.h"
#include "Engine/UI/Image.h"
#include "General/Data/Collections/CollectionsCollection.h"
#include "General/Data/Collections/ItemsCollection.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Data/Items/ItemKinds.h"
#include "General/Presenters/UI/Widgets/TranslatedLabels.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"

namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs {

void ItemDialogPresenter::Describe(Engine::Schema<ItemDialogPresenter>& schema) {
    using Self = ItemDialogPresenter;
    schema.Base<DialogPresenter>();
    schema.Field("iconImage", &Self::_iconImage);
    schema.Field("titleLabel", &Self::_titleLabel);
    schema.Field("descriptionLabel", &Self::_descriptionLabel);
    schema.Field("countLabel", &Self::_countLabel);
    schema.Field("continueButton", &Self::_continueButton);
    schema.Field("useButton", &Self::_useButton);
    schema.Term("countLabelTerm", &Self::_countLabelTerm);
    schema.Term("locationsTerm", &Self::_locationsTerm);
    schema.Term("collectionsTerm", &Self::_collectionsTerm);
    schema.Term("collectionsResultTerm", &Self::_collectionsResultTerm);
    schema.Action("Use", &Self::Use);
}

void ItemDialogPresenter::OnWake() {
    DialogPresenter::OnWake();
    auto& bus = SignalsManager::Instance();
    bus.AddListener<&ItemDialogPresenter::OnShowItemInfo>(this);
    bus.AddListener<&ItemDialogPresenter::OnProfileModified>(this);
}

void ItemDialogPresenter::OnShowItemInfo(const ShowItemInfoDialogSignal& signal) {
    ItemData* item = ItemsCollection::Instance().GetItemById(signal.ItemId);
    // An unknown id leaves the dialog as it was and does not open it.
    if (item == nullptr) {
        return;
    }
    _itemData = item;
    _iconImage->SetSprite(item->Icon());
    _titleLabel->SetTranslationTerm(item->Name());
    WriteTexts();

    const auto* usable = dynamic_cast<const UsableItemData*>(item);
    // Exactly one of the two buttons is active: a usable item with a count of 2 offers Use, while
    // one with a count of 0, or an item of another kind, offers Continue.
    const bool canUse = usable != nullptr && usable->Count() > 0;
    _useButton->SetActive(canUse);
    _continueButton->SetActive(!canUse);
    Show();
}

void ItemDialogPresenter::Use() {
    // The cast of a null pointer gives null, so nothing happens before an item was shown or for an
    // item that is not usable.
    if (auto* usable = dynamic_cast<UsableItemData*>(_itemData)) {
        usable->Use();
        // This dialog closes by it too, through the listener that the base class adds.
        SignalsManager::Instance().Send(HideAllDialogsSignal{});
    }
}

std::optional<std::string> ItemDialogPresenter::GetParameterValue(std::string_view name) {
    if (name == "count") {
        return std::to_string(_itemData->Count());
    }
    if (name == "name") {
        return Engine::Localization::Translate(_itemData->Name());
    }
    // Any other name is answered with an empty string, not with nullopt.
    return std::string();
}

void ItemDialogPresenter::OnProfileModified(const ProfileModifiedSignal& signal) {
    // The listener is there from waking on, so the language can change before any item was shown.
    if (signal.LanguageChanged && _itemData != nullptr) {
        WriteTexts();
    }
}

void ItemDialogPresenter::WriteTexts() {
    // The dialog provides parameters just for the one Format call. Left registered, it would go on
    // answering "count" and "name" when other texts are formatted.
    Engine::Localization::AddParameterProvider(*this);
    _countLabel->SetText(Engine::Localization::Format(_countLabelTerm));
    Engine::Localization::RemoveParameterProvider(*this);

    const ItemData& item = *_itemData;
    _stringBuilder.clear();
    if (std::string description = Engine::Localization::Translate(item.Description()); !description.empty()) {
        _stringBuilder += description + "\n\n";
    }
    if (!item.DropLocations().empty()) {
        _stringBuilder += Engine::Localization::Translate(_locationsTerm) + "\n";
        for (const int locationId : item.DropLocations()) {
            AppendEntry(LocationsCollection::Instance().GetLocationById(locationId).Name());
        }
    }
    // Both queries use the same set, so the names from the first must be written out before the
    // second runs.
    CollectionsCollection::Instance().GetCollectionsByItemId(item.Id(), _collections);
    AppendNames(_collectionsTerm);
    CollectionsCollection::Instance().GetCollectionsByResultItemId(item.Id(), _collections);
    AppendNames(_collectionsResultTerm);
    _descriptionLabel->SetText(_stringBuilder);
}

void ItemDialogPresenter::AppendNames(std::string_view headingTerm) {
    // Without collections the heading is left out as well.
    if (_collections.Count() == 0) {
        return;
    }
    _stringBuilder += Engine::Localization::Translate(headingTerm) + "\n";
    for (const CollectionData* collection : _collections) {
        AppendEntry(collection->Name());
    }
}

void ItemDialogPresenter::AppendEntry(std::string_view term) {
    _stringBuilder += "- " + Engine::Localization::Translate(term) + "\n";
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs
