#pragma once

#include <string>

namespace Vesperlock::Playtest {

class Driver;

/// Plays the running room as a person would, knowing only what the screen shows: it sweeps the room, or the darkness's
/// light over it, and taps a listed object once it has been in sight long enough to be known, now and then beside it.
/// Says in a line what it took; throws when the time runs out.
std::string PlayRoomAsPerson(Driver& game);

} // namespace Vesperlock::Playtest
