#pragma once

#include "General/Data/Bank/IBankPurchaseProcessor.h"
#include "General/MonoSingleton.h"

#include <memory>

namespace Vesperlock::inline General::inline Managers {

/// The views' way to the real-money store.
class PurchaseManager final : public MonoSingleton<PurchaseManager> {
public:
    bool Initialized() const { return _processor->Initialized(); }
    /// Grants nothing itself: success comes later, as `OfferPurchasedSignal`.
    void Purchase(const OfferData& data) { _processor->Purchase(data); }
    /// Asks for the offer's `PriceMetadata`.
    void UpdateMetadata(OfferData& data) { _processor->UpdatePriceMetadata(data); }

private:
    void OnWake() override;

    std::unique_ptr<IBankPurchaseProcessor> _processor;
};

} // namespace Vesperlock::inline General::inline Managers
