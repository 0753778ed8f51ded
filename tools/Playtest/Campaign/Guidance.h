#pragma once

namespace Vesperlock::Playtest {

class Driver;

/// Moves a message on that waits for its button. False when there is none.
bool FollowMessage(Driver& game);
/// Touches what a tutorial's arrow points at, if a finger can reach it now. False when none can be followed.
bool FollowArrow(Driver& game);
/// Touches what a hole in the tutorial's shade is over, if a finger can reach it now. False when none can be followed.
bool FollowMaskHole(Driver& game);
/// Opens the card that a fight tutorial's arrow points at. False when no such arrow shows.
bool FollowCardArrow(Driver& game);
/// Swipes between the gem cells that a tutorial opens, or taps its shade when it shows no hole. False when none shows.
bool FollowGemGuidance(Driver& game);

} // namespace Vesperlock::Playtest
