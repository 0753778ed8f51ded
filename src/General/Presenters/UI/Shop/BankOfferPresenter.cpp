/*
 * Shows an offer's picture, reward and price, and passes a press on to the purchase manager. The
 * record must be set before the card is enabled. While enabled, the card listens for price changes
 * of that record.
 */
#include "General/Presenters/UI/Shop/BankOfferPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Text/Label.h"
#include "Engine/UI/Image.h"
#include "General/Data/Bank/OfferData.h"
#include "General/Data/Collections/ItemsCollection.h"
#include "General/Data/Reward/RewardData.h"
#include "General/Managers/PurchaseManager.h"

namespace Vesperlock::inline General::inline Presenters::inline UI {

void BankOfferPresenter::Describe(Engine::Schema<BankOfferPresenter>& schema) {
    using Self = BankOfferPresenter;
    schema.Field("iconImage", &Self::_iconImage);
    schema.Field("loadingIndicatorImage", &Self::_loadingIndicatorImage);
    schema.Field("offerCountLabel", &Self::_offerCountLabel);
    schema.Field("priceLabel", &Self::_priceLabel);
    schema.Action("Purchase", &Self::Purchase);
}

void BankOfferPresenter::Purchase() const {
    PurchaseManager::Instance().Purchase(*Data());
}

void BankOfferPresenter::OnDataChanged() {
    _iconImage->SetSprite(Data()->Icon());
    const RewardData& reward = *Data()->Reward();
    // The inline picture of an item is named after the last part of its name's term.
    std::string_view picture = ItemsCollection::Instance().Require(reward.ItemId()).Name();
    // Without a dot, rfind gives npos, and adding 1 wraps to 0, so the whole name stays. With
    // "Item.Coin" the dot is at 4, five characters go and "Coin" is left.
    picture.remove_prefix(picture.rfind('.') + 1);
    _offerCountLabel->SetText(fmt::format("<sprite name=\"{}\"> {}", picture, reward.Count()));
}

void BankOfferPresenter::OnEnable() {
    // Listening starts before the request, so even an immediate answer is seen. The UpdatePrice
    // call between them shows what is already known.
    Data()->OnPriceMetadataChanged.Add<&BankOfferPresenter::UpdatePrice>(this);
    UpdatePrice();
    PurchaseManager::Instance().UpdateMetadata(*Data());
}

void BankOfferPresenter::OnDisable() {
    // Removes the listener from the current record, so the record must not be exchanged while the
    // card is enabled.
    Data()->OnPriceMetadataChanged.Remove<&BankOfferPresenter::UpdatePrice>(this);
}

void BankOfferPresenter::UpdatePrice() const {
    // An empty price text means that no price has arrived yet. The indicator and the label are
    // never on together.
    const bool isLoading = Data()->PriceMetadata().empty();
    _loadingIndicatorImage->Owner().SetActive(isLoading);
    _priceLabel->Owner().SetActive(!isLoading);
    _priceLabel->SetText(Data()->PriceMetadata());
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI
