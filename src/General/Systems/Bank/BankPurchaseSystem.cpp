/*
 * Reacts to purchase signals while enabled: it looks up the offer by the signalled id, grants its
 * single reward with silent delivery, and then asks for every dialog to be hidden. The grant comes
 * before the hiding, so the reward is already pending when the dialogs go.
 */
#include "General/Systems/Bank/BankPurchaseSystem.h"

#include "Engine/Core/Log.h"
#include "General/Data/Collections/DropCollection.h"
#include "General/Data/Collections/OffersCollection.h"
#include "General/Data/Reward/RewardData.h"
#include "General/Signals/EconomySignals.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"

namespace Vesperlock::inline General::inline Systems::inline Bank {

void BankPurchaseSystem::OnEnable() {
    SignalsManager::Instance().AddListener<&BankPurchaseSystem::OnOfferPurchased>(this);
}

void BankPurchaseSystem::OnDisable() {
    SignalsManager::Instance().RemoveListener<&BankPurchaseSystem::OnOfferPurchased>(this);
}

void BankPurchaseSystem::OnOfferPurchased(const OfferPurchasedSignal& signal) {
    const OfferData* offer = OffersCollection::Instance().GetOfferById(signal.OfferId);
    // An unknown id ends the handling here, with nothing granted and the dialogs left open.
    if (offer == nullptr) {
        Engine::Log::Error("Can't find offer by id: {}", signal.OfferId);
        return;
    }
    // An offer may have no reward of this kind; the dialogs are hidden all the same.
    if (const RewardData* reward = offer->Reward()) {
        DropCollection::Instance().Grant(*reward, "Received upon purchase offer in the bank: " + offer->Name(),
                                         Delivery::Silent);
    }
    SignalsManager::Instance().Send(HideAllDialogsSignal{});
}

} // namespace Vesperlock::inline General::inline Systems::inline Bank
