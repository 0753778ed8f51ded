#pragma once

#include "General/Systems/System.h"

namespace Vesperlock::inline General::inline Signals {
struct OfferPurchasedSignal;
}

namespace Vesperlock::inline General::inline Systems::inline Bank {

/// Turns a completed purchase into a silent pending reward, and closes the dialogs so that it is credited.
class BankPurchaseSystem final : public System {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnOfferPurchased(const OfferPurchasedSignal& signal);
};

} // namespace Vesperlock::inline General::inline Systems::inline Bank
