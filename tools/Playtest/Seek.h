#pragma once

namespace Vesperlock::HiddenObjects::inline Data {
class HiddenObjectData;
}

namespace Vesperlock::Playtest {

class Driver;

/// Pans the running room by touches until the object can be touched, and taps it. Under the darkness the room is
/// panned by taking its light toward the object.
void Seek(Driver& game, const HiddenObjects::HiddenObjectData& object);

} // namespace Vesperlock::Playtest
