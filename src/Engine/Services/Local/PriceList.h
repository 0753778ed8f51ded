#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Content/Codec.h"
#include "Engine/Core/Decimal.h"

namespace Vesperlock::Engine {

/// What the local store asks for each product, in hundredths of its currency.
class PriceList final : public Asset {
public:
    static void Describe(Schema<PriceList>& schema);

    Decimal PriceOf(std::string_view productId) const;

private:
    int _defaultPrice = 99;
    std::vector<Named<int>> _prices;
};

} // namespace Vesperlock::Engine
