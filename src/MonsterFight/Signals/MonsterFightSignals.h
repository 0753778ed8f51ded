#pragma once

#include "General/Signals/ISignal.h"
#include "MonsterFight/Signals/MonsterFightStatsChangedSignal.h"

namespace Vesperlock::MonsterFight::inline Data {
struct MonsterFightCardData;
}

namespace Vesperlock::MonsterFight::inline Signals {

/// The cards are dealt and both health values set; judging starts.
struct MonsterFightFieldReadySignal : ISignal {};

/// Turns a card face up: to open it, or with `JustShow` only to show its face for a while.
struct MonsterFightFlipCardSignal : ISignal {
    MonsterFightCardData* CardData = nullptr;
    bool JustShow = false;
};

/// The monster takes its turn.
struct MonsterFightMonsterAttackSignal : ISignal {};
/// The monster's blow is about to land.
struct MonsterFightPlayAttackEffectSignal : ISignal {};
/// An attack card hurt the monster.
struct MonsterFightHitSignal : ISignal {};
/// A defense card strengthened the monster.
struct MonsterFightProtectSignal : ISignal {};
/// A potion healed the monster.
struct MonsterFightHealSignal : ISignal {};

/// A card's type was applied, after whatever it changed was judged. The last card ends the fight on it even when its
/// type changes no value.
struct MonsterFightCardUsedSignal : ISignal {};

} // namespace Vesperlock::MonsterFight::inline Signals
