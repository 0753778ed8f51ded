/*
 * Looks up a product's price by name, falling back to the default; the schema's rules keep both
 * kinds of price above zero.
 */
#include "Engine/Services/Local/PriceList.h"

#include "Engine/Content/Schema.h"

#include <algorithm>

namespace Vesperlock::Engine {

void PriceList::Describe(Schema<PriceList>& schema) {
    schema.Field("defaultPrice", &PriceList::_defaultPrice).AtLeast(1);
    schema.Field("prices", &PriceList::_prices);
    schema.Expect("prices above zero", [](const PriceList& list) {
        return std::ranges::all_of(list._prices, [](const Named<int>& price) { return price.Value > 0; });
    });
}

Decimal PriceList::PriceOf(std::string_view productId) const {
    // Turns hundredths into millionths: 99 becomes 990000, which is 0.99. Being 64 bits wide, it
    // also keeps the product from overflowing `int`.
    constexpr int64_t MillionthsPerHundredth = 10'000;
    const auto listed = std::ranges::find(_prices, productId, &Named<int>::Name);
    return {(listed != _prices.end() ? listed->Value : _defaultPrice) * MillionthsPerHundredth};
}

} // namespace Vesperlock::Engine
