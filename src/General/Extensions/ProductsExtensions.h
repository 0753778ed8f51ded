#pragma once

namespace Vesperlock::inline General::inline Data {
class ProductData;
}

namespace Vesperlock::inline General::inline Extensions::ProductsExtensions {

/// Pays the price and announces the purchase; the reward is the caller's to grant. Returns whether the price was paid.
bool Purchase(const ProductData& productData);

} // namespace Vesperlock::inline General::inline Extensions::ProductsExtensions
