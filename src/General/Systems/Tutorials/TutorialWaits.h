#pragma once

#include "Engine/Core/Routine.h"

namespace Vesperlock::inline General::inline Systems::inline Tutorials {

/// Until nothing waits on the instruction queue, asked once a frame; it goes on in the frame that finds it empty.
Routine WaitForEmptyQueue();
/// Until the screen is free, the queue has emptied and the screen is free again, with nothing lined up meanwhile: a
/// tutorial's way of letting whatever the game has lined up go first.
Routine WaitForQuietScreen();

} // namespace Vesperlock::inline General::inline Systems::inline Tutorials
