/*
 * Binds a product's content keys and gives access to one callback list shared by all products,
 * whose callbacks receive the product concerned.
 */
#include "General/Data/ProductData.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/RunState.h"
#include "General/Data/CategoryData.h"
#include "General/Data/Requirements/ItemRequirementData.h"
#include "General/Data/Reward/RewardData.h"

namespace Vesperlock::inline General::inline Data {
namespace {

// A type private to this source, so the list can be reached from elsewhere only through
// `OnAnyProductPurchased`.
struct ProductPurchases {
    Engine::CallbackList<const ProductData*> OnAny;
};

} // namespace

void ProductData::Describe(Engine::Schema<ProductData>& schema) {
    schema.Base<BaseData>();
    schema.Term("name", &ProductData::_name);
    schema.Term("descriptionTerm", &ProductData::_descriptionTerm);
    schema.Field("requirement", &ProductData::_requirement);
    schema.Field("reward", &ProductData::_reward);
    schema.Id<CategoryData>("categoryId", &ProductData::_categoryId);
}

Engine::CallbackList<const ProductData*>& ProductData::OnAnyProductPurchased() {
    // Looked up on each call, since the list is held by the run state and not by a product.
    return Engine::RunState<ProductPurchases>().OnAny;
}

} // namespace Vesperlock::inline General::inline Data
