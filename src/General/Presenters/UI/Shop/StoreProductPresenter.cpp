/*
 * Fills a card from its product when it wakes, and sells the product when the button is pressed.
 * The record must be there before the card wakes, since OnWake reads the reward and the
 * requirement from it. Pictures and numbers are set once, while the texts are translated again
 * when the language changes. The dialog decides through Filter whether the card is active.
 */
#include "General/Presenters/UI/Shop/StoreProductPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Text/Label.h"
#include "Engine/UI/Image.h"
#include "General/Data/Audio/AudioRecordData.h"
#include "General/Data/Collections/DropCollection.h"
#include "General/Data/Collections/ItemsCollection.h"
#include "General/Data/ProductData.h"
#include "General/Data/Requirements/ItemRequirementData.h"
#include "General/Extensions/ProductsExtensions.h"
#include "General/Presenters/Requests.h"
#include "General/Signals/EconomySignals.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"

namespace Vesperlock::inline General::inline Presenters::inline UI {

void StoreProductPresenter::Describe(Engine::Schema<StoreProductPresenter>& schema) {
    using Self = StoreProductPresenter;
    schema.Field("iconImage", &Self::_iconImage);
    schema.Field("currencyIconImage", &Self::_currencyIconImage);
    schema.Field("titleLabel", &Self::_titleLabel);
    schema.Field("countLabel", &Self::_countLabel);
    schema.Field("priceLabel", &Self::_priceLabel);
    schema.Field("descriptionLabel", &Self::_descriptionLabel);
    schema.Field("purchaseButtonTransform", &Self::_purchaseButtonTransform);
    schema.Id<AudioRecordData>("purchaseAudioRecordId", &Self::_purchaseAudioRecordId);
    schema.Action("Purchase", &Self::Purchase);
    schema.Action("ShowInfo", &Self::ShowInfo);
}

void StoreProductPresenter::Purchase() const {
    auto& signals = SignalsManager::Instance();
    // A purchase that fails grants nothing and plays no sound; it closes the dialogs and opens the
    // bank. Hiding must come before the request for the bank, or the bank would be closed too.
    if (!ProductsExtensions::Purchase(*Data())) {
        signals.Send(HideAllDialogsSignal{});
        signals.Send(ShowBankDialogSignal{});
        return;
    }
    // Reached only after a successful purchase. The reward is granted before the signal below, so
    // its listeners come after the grant.
    DropCollection::Instance().Grant(
        *Data()->Reward(), "Received upon purchase of the product (store): " + Data()->Name(), Delivery::Silent);
    PlaySound(_purchaseAudioRecordId);
    signals.Send(ProductPurchasedSignal{});
    signals.Send(HideAllDialogsSignal{});
}

void StoreProductPresenter::ShowInfo() const {
    // Relies on the item that OnWake looked up, so the card must have woken first.
    ShowItemInfo(_itemData->Id());
}

void StoreProductPresenter::Filter(int categoryId) {
    Owner().SetActive(Data()->Category() == categoryId);
}

void StoreProductPresenter::OnWake() {
    const ProductData& product = *Data();
    // The item comes from the reward, what the player gets; the currency picture and the price
    // below come from the requirement, what the player gives. A reward of 5 for 20 shows "x5" and
    // "20".
    _itemData = &ItemsCollection::Instance().Require(product.Reward()->ItemId());
    _iconImage->SetSprite(_itemData->Icon());
    _currencyIconImage->SetSprite(product.Requirement()->Item().Icon());
    _countLabel->SetText(fmt::format("x{}", product.Reward()->Count()));
    _priceLabel->SetText(std::to_string(product.Requirement()->Count()));
    Translate();
    // The texts would otherwise keep the language they were first shown in.
    SignalsManager::Instance().AddListener<&StoreProductPresenter::OnProfileModified>(this);
    // The product id makes the name unique to this card: product 7 registers its button as
    // "UI.Store.Product#7".
    _tutorialPointData.Register(fmt::format("UI.Store.Product#{}", product.Id()), *_purchaseButtonTransform);
}

void StoreProductPresenter::OnProfileModified(const ProfileModifiedSignal& signal) const {
    // Other changes to the profile leave the texts as they are.
    if (signal.LanguageChanged) {
        Translate();
    }
}

void StoreProductPresenter::Translate() const {
    _titleLabel->SetText(Engine::Localization::Translate(Data()->Name()));
    _descriptionLabel->SetText(Engine::Localization::Translate(Data()->DescriptionTerm()));
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI
