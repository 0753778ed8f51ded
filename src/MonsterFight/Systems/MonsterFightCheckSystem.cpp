#include "MonsterFight/Systems/MonsterFightCheckSystem.h"

#include "Engine/Core/Time.h"
#include "General/Data/MonsterData.h"
#include "General/Signals/Locations/LocationSignals.h"
#include "General/Signals/SignalsManager.h"
#include "MonsterFight/Data/Collections/MonsterFightCardsCollection.h"
#include "MonsterFight/Data/MonsterFightSessionData.h"
#include "MonsterFight/Signals/MonsterFightSignals.h"

namespace Vesperlock::MonsterFight::inline Systems {

void MonsterFightCheckSystem::OnEnable() {
    SignalsManager::Instance().AddListener<&MonsterFightCheckSystem::OnReady>(this);
}

void MonsterFightCheckSystem::OnDisable() {
    SignalsManager::Instance().RemoveListener<&MonsterFightCheckSystem::OnReady>(this);
    StopJudging();
}

void MonsterFightCheckSystem::OnReady(const MonsterFightFieldReadySignal& /*signal*/) {
    if (!_judging) {
        _judging = true;
        SignalsManager::Instance().AddListener<&MonsterFightCheckSystem::OnStatsChanged>(this);
        SignalsManager::Instance().AddListener<&MonsterFightCheckSystem::OnCardUsed>(this);
    }
}

void MonsterFightCheckSystem::StopJudging() {
    if (std::exchange(_judging, false)) {
        SignalsManager::Instance().RemoveListener<&MonsterFightCheckSystem::OnStatsChanged>(this);
        SignalsManager::Instance().RemoveListener<&MonsterFightCheckSystem::OnCardUsed>(this);
    }
}

void MonsterFightCheckSystem::OnStatsChanged(const MonsterFightStatsChangedSignal& signal) {
    // The player's own health, healed or struck, gives the monster no turn.
    if (!TryFinish() && signal.DeltaPlayerHealth == 0) {
        SignalsManager::Instance().Send(MonsterFightMonsterAttackSignal{});
    }
}

void MonsterFightCheckSystem::OnCardUsed(const MonsterFightCardUsedSignal& /*signal*/) {
    // A time or bonus card changes no value; as the last closed card it still ends the fight.
    if (MonsterFightCardsCollection::Instance().ClosedCardsCount() == 0) {
        TryFinish();
    }
}

bool MonsterFightCheckSystem::TryFinish() {
    MonsterFightSessionData& fight = MonsterFightSessionData::Current();
    if (fight.MonsterHealth() > 0 && fight.PlayerHealth() > 0 &&
        MonsterFightCardsCollection::Instance().ClosedCardsCount() > 0) {
        return false;
    }
    // One result per fight: a blow still on its way must not judge again.
    StopJudging();
    if (fight.MonsterHealth() > 0) {
        SignalsManager::Instance().Send(LocationFailedSignal{.ShowNotificationDialog = true});
    } else {
        fight.Monster->SetKillDate(Engine::Time::UtcNow());
        SignalsManager::Instance().Send(LocationSuccessSignal{});
    }
    return true;
}

} // namespace Vesperlock::MonsterFight::inline Systems
