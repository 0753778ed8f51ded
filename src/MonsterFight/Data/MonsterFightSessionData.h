#pragma once

#include "General/Data/SessionData.h"

namespace Vesperlock::inline General::inline Data {
class MonsterData;
}

namespace Vesperlock::MonsterFight::inline Data {

class MonsterFightFieldPresetData;

/// The blackboard of the monster fight. It outlives a fight; each new one sets every value again.
class MonsterFightSessionData final : public SessionData {
public:
    static MonsterFightSessionData& Current();

    /// Each setter announces the difference with a `MonsterFightStatsChangedSignal`, also when there is none.
    int MonsterHealth() const { return _monsterHealth; }
    void SetMonsterHealth(int health);
    int MonsterShield() const { return _monsterShield; }
    void SetMonsterShield(int shield);
    int PlayerHealth() const { return _playerHealth; }
    void SetPlayerHealth(int health);

    /// Set by the fight's dialog before the location changes.
    MonsterData* Monster = nullptr;
    /// Set when the cards are dealt.
    const MonsterFightFieldPresetData* FieldPreset = nullptr;

private:
    int _monsterHealth = 0;
    int _monsterShield = 0;
    int _playerHealth = 0;
};

} // namespace Vesperlock::MonsterFight::inline Data
