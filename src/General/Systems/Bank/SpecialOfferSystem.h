#pragma once

#include "General/Data/Api/QuestState.h"
#include "General/Data/Reward/RewardData.h"
#include "General/Systems/System.h"

namespace Vesperlock::inline General::inline Signals {
struct OfferPurchasedSignal;
struct QuestStateChangedSignal;
} // namespace Vesperlock::inline General::inline Signals

namespace Vesperlock::inline General::inline Data {
class OfferData;
}

namespace Vesperlock::inline General::inline Systems::inline Bank {

/// Presents one pack when a quest reaches a state, and grants the pack's list of rewards when it is bought.
class SpecialOfferSystem final : public System {
public:
    static void Describe(Engine::Schema<SpecialOfferSystem>& schema);

private:
    void OnWake() override;
    void OnGameLoaded();
    void OnQuestStateChanged(const QuestStateChangedSignal& signal);
    void OnOfferPurchased(const OfferPurchasedSignal& signal);
    Routine ShowOfferInstructions();
    OfferData& Offer() const;

    int _offerId = 0;
    int _actorId = 0;
    RewardList _rewards;
    int _requiredQuestId = 0;
    QuestState _requiredQuestState = QuestState::Idle;
};

} // namespace Vesperlock::inline General::inline Systems::inline Bank
