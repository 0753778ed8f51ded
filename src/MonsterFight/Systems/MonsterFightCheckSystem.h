#pragma once

#include "General/Systems/System.h"

namespace Vesperlock::MonsterFight::inline Signals {
struct MonsterFightCardUsedSignal;
struct MonsterFightFieldReadySignal;
struct MonsterFightStatsChangedSignal;
} // namespace Vesperlock::MonsterFight::inline Signals

namespace Vesperlock::MonsterFight::inline Systems {

/// Judges the fight after every change of a value once the cards are dealt: won, lost, or the monster's turn.
/// It judges until the first result.
class MonsterFightCheckSystem final : public System {
    void OnEnable() override;
    void OnDisable() override;
    void OnReady(const MonsterFightFieldReadySignal& signal);
    void OnStatsChanged(const MonsterFightStatsChangedSignal& signal);
    void OnCardUsed(const MonsterFightCardUsedSignal& signal);
    /// True when the fight ended.
    bool TryFinish();
    void StopJudging();

    bool _judging = false;
};

} // namespace Vesperlock::MonsterFight::inline Systems
