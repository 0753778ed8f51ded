/*
 * Gives access to the running fight's numbers and announces each write to them. A setter stores
 * the new value before it sends the signal, so a listener that asks the getter already sees the
 * new state.
 */
#include "MonsterFight/Data/MonsterFightSessionData.h"

#include "General/Data/Collections/SessionsCollection.h"
#include "General/Signals/SignalsManager.h"
#include "MonsterFight/Signals/MonsterFightStatsChangedSignal.h"

namespace Vesperlock::MonsterFight::inline Data {

MonsterFightSessionData& MonsterFightSessionData::Current() {
    return SessionsCollection::Instance().GetSessionData<MonsterFightSessionData>();
}

void MonsterFightSessionData::SetMonsterHealth(int health) {
    // Exchange returns the old value while storing the new one: going from 10 to 7 sends a
    // DeltaHealth of -3.
    const int before = std::exchange(_monsterHealth, health);
    SignalsManager::Instance().Send(MonsterFightStatsChangedSignal{.DeltaHealth = health - before});
}

void MonsterFightSessionData::SetMonsterShield(int shield) {
    const int before = std::exchange(_monsterShield, shield);
    SignalsManager::Instance().Send(MonsterFightStatsChangedSignal{.DeltaShield = shield - before});
}

void MonsterFightSessionData::SetPlayerHealth(int health) {
    const int before = std::exchange(_playerHealth, health);
    SignalsManager::Instance().Send(MonsterFightStatsChangedSignal{.DeltaPlayerHealth = health - before});
}

} // namespace Vesperlock::MonsterFight::inline Data
