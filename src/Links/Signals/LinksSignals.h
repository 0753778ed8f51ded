#pragma once

#include "General/Signals/ISignal.h"

namespace Vesperlock::Links::inline Signals {

/// The cell and then the tile records of the level exist.
struct LinksPresetLoadedSignal : ISignal {};

/// The player lifted a tile.
struct LinksBeginDragObjectSignal : ISignal {};

/// A tile's move to a new cell ended.
struct LinksObjectMovementCompletedSignal : ISignal {};

/// The field has changed and is checked at the end of the frame.
struct LinksCheckFieldSignal : ISignal {};

} // namespace Vesperlock::Links::inline Signals
