#pragma once

namespace Vesperlock::Playtest {

class Driver;

/// Moves a message on that waits for its button. False when there is none.
bool FollowMessage(Driver& game);
/// Touches what a tutorial's arrow points at, if a finger can reach it now. False when none can be followed.
bool FollowArrow(Driver& game);
/// Touches what a hole in the tutorial's shade is over, if a finger can reach it now. False when none can be followed.
bool FollowMaskHole(Driver& game);

} // namespace Vesperlock::Playtest
