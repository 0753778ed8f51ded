/*
 * Registers the singleton on waking and creates the `BankPurchaseProcessor` that the header's
 * inline calls go to.
 */
#include "General/Managers/PurchaseManager.h"

#include "General/Data/Bank/BankPurchaseProcessor.h"

namespace Vesperlock::inline General::inline Managers {

void PurchaseManager::OnWake() {
    MonoSingleton::OnWake();
    _processor = std::make_unique<BankPurchaseProcessor>();
}

} // namespace Vesperlock::inline General::inline Managers
