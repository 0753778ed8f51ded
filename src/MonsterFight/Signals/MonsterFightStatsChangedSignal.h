#pragma once

#include "General/Signals/ISignal.h"

namespace Vesperlock::MonsterFight::inline Signals {

/// One of the fight's values was written. Its field holds the new value minus the old; the other two are 0.
struct MonsterFightStatsChangedSignal : ISignal {
    int DeltaHealth = 0;
    int DeltaShield = 0;
    int DeltaPlayerHealth = 0;
};

} // namespace Vesperlock::MonsterFight::inline Signals
