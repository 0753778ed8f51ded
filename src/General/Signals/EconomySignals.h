#pragma once

#include "Engine/Core/Decimal.h"
#include "General/Signals/ISignal.h"

#include <string>

namespace Vesperlock::inline General::inline Signals {

struct CollectionCombinedSignal : ISignal {
    int CollectionId = 0;
};

struct CombineCollectionSignal : ISignal {
    int CollectionId = 0;
};

struct FoodItemUsedSignal : ISignal {};

/// A pending reward reached its counter and was credited.
struct ItemCollectedSignal : ISignal {
    int ItemId = 0;
};

struct ItemStateChangedSignal : ISignal {
    int ItemId = 0;
};

struct OfferPurchasedSignal : ISignal {
    int OfferId = 0;
    Engine::Decimal LocalizedPrice;
    std::string LocalizedPriceString;
    std::string ISOCurrencyCode;
};

struct OfferStateChangedSignal : ISignal {
    int OfferId = 0;
};

struct ProductPurchasedSignal : ISignal {};

struct SystemItemCountChangedSignal : ISignal {
    int ItemId = 0;
    int Delta = 0;
    std::string Reason;
};

/// `Price` is 0 for the free turn; `NextFreeTurnTimer` is in seconds.
struct WheelOfFortuneRotatedSignal : ISignal {
    int Price = 0;
    int NextFreeTurnTimer = 0;
    int DroppedItemId = 0;
    int DroppedItemsCount = 0;
};

} // namespace Vesperlock::inline General::inline Signals
