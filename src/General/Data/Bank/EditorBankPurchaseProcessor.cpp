/*
 * Imitates a store with timed routines. A purchase locks the game session, waits, announces the
 * offer as bought and unlocks; a price request sets the offer's price text once before a random
 * wait and once after it.
 */
#include "General/Data/Bank/EditorBankPurchaseProcessor.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/WaitInstruction.h"
#include "General/Data/Bank/OfferData.h"
#include "General/Data/GameSessionData.h"
#include "General/Signals/EconomySignals.h"
#include "General/Signals/SignalsManager.h"

namespace Vesperlock::inline General::inline Data {

void EditorBankPurchaseProcessor::Purchase(const OfferData& offerData) {
    // Only the id goes into the routine, so the offer reference is not held across the wait.
    StartRoutine(PurchaseInstructions(offerData.Id()));
}

void EditorBankPurchaseProcessor::UpdatePriceMetadata(OfferData& offerData) {
    StartRoutine(PriceInstructions(&offerData));
}

Routine EditorBankPurchaseProcessor::PurchaseInstructions(int offerId) {
    GameSessionData::Current().Lock(Hash());
    co_await Seconds(0.5f);
    SignalsManager::Instance().Send(OfferPurchasedSignal{.OfferId = offerId});
    // Released after the signal, so the session is still locked while it is sent. Lock and Unlock
    // must get the same key.
    GameSessionData::Current().Unlock(Hash());
}

Routine EditorBankPurchaseProcessor::PriceInstructions(OfferData* offerData) {
    // The routine keeps this pointer over the wait, so the record must stay alive until the second
    // call.
    offerData->SetPriceMetadata("");
    co_await Seconds(static_cast<float>(Engine::Random::Shared().Range(2, 5)));
    offerData->SetPriceMetadata("0.99 TST");
}

} // namespace Vesperlock::inline General::inline Data
