/*
 * Describes how an offer is read from content, matches it to product ids and publishes its price
 * text. The price text is not in the schema; a purchase processor sets it at run time.
 */
#include "General/Data/Bank/OfferData.h"

#include "Engine/Content/Schema.h"
#include "Engine/Render/Sprite.h"
#include "General/Data/CategoryData.h"
#include "General/Data/Reward/RewardData.h"
#include "General/Signals/EconomySignals.h"
#include "General/Signals/SignalsManager.h"

namespace Vesperlock::inline General::inline Data {

void OfferData::Describe(Engine::Schema<OfferData>& schema) {
    schema.Base<BaseData>();
    schema.Field("name", &OfferData::_name).Required();
    schema.Field("sortOrder", &OfferData::_sortOrder);
    schema.Field("icon", &OfferData::_icon).Optional();
    schema.Field("appStoreProductId", &OfferData::_appStoreProductId);
    // Required because the store registration and the product lookup both go by this id.
    schema.Field("googlePlayProductId", &OfferData::_googlePlayProductId).Required();
    schema.Field("type", &OfferData::_type);
    schema.Field("reward", &OfferData::_reward).Optional();
    schema.Id<CategoryData>("categoryId", &OfferData::_categoryId).Optional();
}

bool OfferData::AnswersTo(std::string_view productId) const {
    // The offer's own name counts as a product id too, beside the two store ids.
    return productId == _name || productId == _googlePlayProductId || productId == _appStoreProductId;
}

void OfferData::SetPriceMetadata(std::string text) {
    // Stored before either notice goes out, so a listener that reads PriceMetadata() gets the new
    // text. The offer's own callbacks run first, then the signal with its id.
    _priceMetadata = std::move(text);
    OnPriceMetadataChanged.Raise();
    SignalsManager::Instance().Send(OfferStateChangedSignal{.OfferId = Id()});
}

} // namespace Vesperlock::inline General::inline Data
