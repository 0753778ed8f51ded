/*
 * Waits for the game to be loaded, then follows quest changes and purchases. When the required
 * quest reaches the required state, a routine refreshes the offer's metadata, waits for its turn
 * on the screen and sends the signal that shows the dialog. A purchase signal for the same offer
 * id grants the reward list that the dialog was given, so what is shown and what is granted come
 * from one field.
 */
#include "General/Systems/Bank/SpecialOfferSystem.h"

#include "Engine/Content/Schema.h"
#include "General/Data/ActorData.h"
#include "General/Data/Collections/DropCollection.h"
#include "General/Data/Collections/OffersCollection.h"
#include "General/Data/Collections/QuestsCollection.h"
#include "General/Managers/PurchaseManager.h"
#include "General/Signals/EconomySignals.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"
#include "General/WaitInstructions/WaitForTurnOnScreen.h"

namespace Vesperlock::inline General::inline Systems::inline Bank {

void SpecialOfferSystem::Describe(Engine::Schema<SpecialOfferSystem>& schema) {
    schema.Id<OfferData>("offerId", &SpecialOfferSystem::_offerId);
    schema.Id<ActorData>("actorId", &SpecialOfferSystem::_actorId);
    schema.Field("rewards", &SpecialOfferSystem::_rewards);
    schema.Id<QuestData>("requiredQuestId", &SpecialOfferSystem::_requiredQuestId);
    // The member's default, Idle, is a real state, so an omitted value could not be told from a
    // chosen one.
    schema.Field("requiredQuestState", &SpecialOfferSystem::_requiredQuestState).Required();
}

void SpecialOfferSystem::OnWake() {
    SignalsManager::Instance().AddListener<GameLoadedSignal, &SpecialOfferSystem::OnGameLoaded>(this);
}

// Subscribing only now keeps quest changes that are signalled before the load is complete from
// starting the routine.
void SpecialOfferSystem::OnGameLoaded() {
    SignalsManager::Instance().AddListener<&SpecialOfferSystem::OnOfferPurchased>(this);
    SignalsManager::Instance().AddListener<&SpecialOfferSystem::OnQuestStateChanged>(this);
}

void SpecialOfferSystem::OnQuestStateChanged(const QuestStateChangedSignal& signal) {
    // The signal names only the quest; its state is read from the quest record, so the value at
    // the moment of delivery decides.
    if (signal.QuestId == _requiredQuestId &&
        QuestsCollection::Instance().Require(signal.QuestId).State() == _requiredQuestState &&
        PurchaseManager::Instance().Initialized()) {
        StartRoutine(ShowOfferInstructions());
    }
}

void SpecialOfferSystem::OnOfferPurchased(const OfferPurchasedSignal& signal) {
    // The bus delivers purchases of other offers here too.
    if (signal.OfferId != _offerId) {
        return;
    }
    SignalsManager::Instance().Send(HideAllDialogsSignal{});
    DropCollection::Instance().Grant(_rewards, "Received upon purchase special offer: " + Offer().Name());
}

Routine SpecialOfferSystem::ShowOfferInstructions() {
    // Started before the wait, so that the time spent queueing for the screen also serves the
    // metadata update.
    PurchaseManager::Instance().UpdateMetadata(Offer());
    co_await WaitForTurnOnScreen();
    SignalsManager::Instance().Send(
        ShowSpecialOfferDialogSignal{.ActorId = _actorId, .OfferId = _offerId, .Rewards = _rewards});
}

OfferData& SpecialOfferSystem::Offer() const {
    OfferData* offer = OffersCollection::Instance().GetOfferById(_offerId);
    // Throwing instead of returning null lets the callers use the reference without a test of
    // their own.
    if (offer == nullptr) {
        throw Engine::Error("Can't find offer by id: {}", _offerId);
    }
    return *offer;
}

} // namespace Vesperlock::inline General::inline Systems::inline Bank
