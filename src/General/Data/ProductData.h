#pragma once

#include "General/Data/BaseData.h"

namespace Vesperlock::inline General::inline Data {

class ItemRequirementData;
class RewardData;

/// Something the store sells for game currency.
class ProductData final : public BaseData {
public:
    static void Describe(Engine::Schema<ProductData>& schema);

    /// Raised when `ProductsExtensions::Purchase` has taken a price.
    static Engine::CallbackList<const ProductData*>& OnAnyProductPurchased();

    const std::string& Name() const { return _name; }
    const std::string& DescriptionTerm() const { return _descriptionTerm; }
    /// The price. Never null, and neither is the reward.
    const ItemRequirementData* Requirement() const { return _requirement; }
    const RewardData* Reward() const { return _reward; }
    int Category() const { return _categoryId; }

private:
    std::string _name;
    std::string _descriptionTerm;
    const ItemRequirementData* _requirement = nullptr;
    const RewardData* _reward = nullptr;
    int _categoryId = 0;
};

} // namespace Vesperlock::inline General::inline Data
