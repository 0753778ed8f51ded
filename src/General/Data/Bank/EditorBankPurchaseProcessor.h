#pragma once

#include "Engine/Core/Component.h"
#include "General/Data/Bank/IBankPurchaseProcessor.h"

namespace Vesperlock::inline General::inline Data {

/// A processor for authoring, without a store: everything succeeds, after a wait like a real store's.
class EditorBankPurchaseProcessor final : public Engine::Component, public IBankPurchaseProcessor {
public:
    bool Initialized() const override { return true; }
    void Purchase(const OfferData& offerData) override;
    void UpdatePriceMetadata(OfferData& offerData) override;

private:
    Routine PurchaseInstructions(int offerId);
    static Routine PriceInstructions(OfferData* offerData);
};

} // namespace Vesperlock::inline General::inline Data
