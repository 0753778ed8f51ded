#pragma once

#include "General/Data/BaseData.h"

namespace Vesperlock::Engine {
class Sprite;
}

namespace Vesperlock::inline General::inline Data {

class RewardData;

/// A pack that the bank sells for real money.
class OfferData final : public BaseData {
public:
    enum class OfferType { Consumable, NonConsumable, Subscription };

    static void Describe(Engine::Schema<OfferData>& schema);

    /// For the log; the player never sees it.
    const std::string& Name() const { return _name; }
    int SortOrder() const { return _sortOrder; }
    const Engine::Sprite* Icon() const { return _icon; }
    const std::string& AppStoreProductId() const { return _appStoreProductId; }
    /// The id under which the offer is registered, priced and bought.
    const std::string& GooglePlayProductId() const { return _googlePlayProductId; }
    OfferType Type() const { return _type; }
    /// Null for an offer that the bank grants nothing for.
    const RewardData* Reward() const { return _reward; }
    int Category() const { return _categoryId; }

    /// Whether a completed purchase of that product is a purchase of this offer.
    bool AnswersTo(std::string_view productId) const;

    /// The store's price text; empty until the store has been asked.
    const std::string& PriceMetadata() const { return _priceMetadata; }
    /// Announces itself even when the text stays the same.
    void SetPriceMetadata(std::string text);

    Engine::CallbackList<> OnPriceMetadataChanged;

private:
    std::string _name;
    int _sortOrder = 0;
    const Engine::Sprite* _icon = nullptr;
    std::string _appStoreProductId;
    std::string _googlePlayProductId;
    OfferType _type = OfferType::Consumable;
    const RewardData* _reward = nullptr;
    int _categoryId = 0;
    std::string _priceMetadata;
};

} // namespace Vesperlock::inline General::inline Data
