/*
 * Answers the use of one configured booster by briefly turning random closed cards. The handler
 * marks the booster completed, picks the cards and starts a routine that sends one flip signal per
 * card. It changes no card itself: that is left to whoever listens for the flip signal.
 */
#include "MonsterFight/Systems/MonsterFightLensBoosterSystem.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/WaitInstruction.h"
#include "General/Data/BoosterData.h"
#include "General/Data/Collections/BoostersCollection.h"
#include "General/Signals/SignalsManager.h"
#include "MonsterFight/Data/Collections/MonsterFightCardsCollection.h"
#include "MonsterFight/Signals/MonsterFightSignals.h"

#include <algorithm>

namespace Vesperlock::MonsterFight::inline Systems {
namespace {

constexpr float ShowInterval = 0.1f;

} // namespace

void MonsterFightLensBoosterSystem::Describe(Engine::Schema<MonsterFightLensBoosterSystem>& schema) {
    schema.Id<BoosterData>("lensBoosterId", &MonsterFightLensBoosterSystem::_lensBoosterId);
    // The lower bound of 1 matches the member's default.
    schema.Field("flipCardsCount", &MonsterFightLensBoosterSystem::_flipCardsCount).AtLeast(1);
}

void MonsterFightLensBoosterSystem::OnEnable() {
    SignalsManager::Instance().AddListener<&MonsterFightLensBoosterSystem::OnUseBooster>(this);
}

void MonsterFightLensBoosterSystem::OnDisable() {
    SignalsManager::Instance().RemoveListener<&MonsterFightLensBoosterSystem::OnUseBooster>(this);
}

void MonsterFightLensBoosterSystem::OnUseBooster(const UseBoosterSignal& signal) {
    // The signal is shared by the boosters, so uses of any other id are ignored here.
    if (signal.BoosterId != _lensBoosterId) {
        return;
    }
    BoostersCollection::Instance().GetBoosterById(_lensBoosterId)->SetState(BoosterState::Completed);
    const MonsterFightCardsCollection& cards = MonsterFightCardsCollection::Instance();
    // Asks for no more cards than are still closed: with a count of 3 and 2 closed cards it asks
    // for 2.
    cards.GetRandomClosedCards(std::min(_flipCardsCount, cards.ClosedCardsCount()), _closedCards);
    // Each use walks its own copy, so that a second use while the first still shows cannot change what it shows.
    StartRoutine(ShowCards(_closedCards));
}

Routine MonsterFightLensBoosterSystem::ShowCards(std::vector<MonsterFightCardData*> cards) {
    for (MonsterFightCardData* card : cards) {
        // JustShow marks the flip as a look, not an opening. Three cards turn at about 0, 0.1 and
        // 0.2 seconds.
        SignalsManager::Instance().Send(MonsterFightFlipCardSignal{.CardData = card, .JustShow = true});
        co_await Seconds(ShowInterval);
    }
}

} // namespace Vesperlock::MonsterFight::inline Systems
