#pragma once

namespace Vesperlock::inline General::inline Data {

class OfferData;

/// Sells offers for real money.
class IBankPurchaseProcessor {
public:
    virtual ~IBankPurchaseProcessor() = default;

    /// Whether it can sell now.
    virtual bool Initialized() const = 0;
    /// Success comes later, as `OfferPurchasedSignal`.
    virtual void Purchase(const OfferData& offerData) = 0;
    virtual void UpdatePriceMetadata(OfferData& offerData) = 0;
};

} // namespace Vesperlock::inline General::inline Data
