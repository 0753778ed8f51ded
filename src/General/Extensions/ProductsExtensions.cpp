/*
 * Withdraws a product's price and, only if that succeeds, raises the shared purchase event; the
 * reason for a refusal is discarded.
 */
#include "General/Extensions/ProductsExtensions.h"

#include "General/Data/ProductData.h"
#include "General/Data/Requirements/ItemRequirementData.h"

namespace Vesperlock::inline General::inline Extensions {

bool ProductsExtensions::Purchase(const ProductData& productData) {
    ErrorData ignored;
    const bool isPaid = productData.Requirement()->Withdraw(ignored);
    if (isPaid) {
        ProductData::OnAnyProductPurchased().Raise(&productData);
    }
    return isPaid;
}

} // namespace Vesperlock::inline General::inline Extensions
