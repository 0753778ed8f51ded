#pragma once

#include "Engine/Core/Math.h"
#include "General/Signals/ISignal.h"

namespace Vesperlock::Match3::inline Data {
class Match3ObjectData;
inline namespace Modifications {
class Match3Modification;
}
} // namespace Vesperlock::Match3::inline Data

namespace Vesperlock::Match3::inline Signals {

/// Its view plays the break of the object's active modification, unless the object is locked.
struct Match3BreakObjectSignal : ISignal {
    Match3ObjectData* ObjectData = nullptr;
};

/// A charge flies from a cell to the object, unless the object is locked, and on arrival may give it a modification
/// and break it.
struct Match3ChargeObjectSignal : ISignal {
    Match3ObjectData* ObjectData = nullptr;
    Vector2Int GridPosition{};
    const Match3Modification* Modification = nullptr;
    bool Break = false;
};

/// The objects around shake, to a reach of `Power` cells.
struct Match3ExplodeSignal : ISignal {
    Vector2Int Position{};
    int Power = 0;
};

/// One modification of a destroyed object, or a broken chain, counts for the goals.
struct Match3ModificationCollectedSignal : ISignal {
    const Match3Modification* Modification = nullptr;
};

/// A generator made the object; the scene gives it a view.
struct Match3ObjectGeneratedSignal : ISignal {
    Match3ObjectData* ObjectData = nullptr;
};

/// Two neighbours have just been exchanged, before any match is looked for.
struct Match3SwapSignal : ISignal {};

} // namespace Vesperlock::Match3::inline Signals
