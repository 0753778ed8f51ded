#pragma once

#include "General/Data/ProductData.h"
#include "General/Systems/System.h"

namespace Vesperlock::inline General::inline Systems::inline Store {

/// Hears of every product that is bought through `ProductsExtensions`, whether or not it is enabled.
class StorePurchaseSystem final : public System {
public:
    StorePurchaseSystem() { ProductData::OnAnyProductPurchased().Add<&StorePurchaseSystem::OnProductPurchased>(this); }

private:
    // The buyer grants the reward, so no rule follows from a purchase.
    void OnProductPurchased(const ProductData* /*product*/) {}
};

} // namespace Vesperlock::inline General::inline Systems::inline Store
