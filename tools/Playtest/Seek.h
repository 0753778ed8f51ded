#pragma once

#include <functional>

namespace Vesperlock::HiddenObjects::inline Data {
class HiddenObjectData;
}

namespace Vesperlock::Engine {
class SceneObject;
}

namespace Vesperlock::Playtest {

class Driver;

/// Pans the running scene, or scrolls the list that holds it, by touches until the object can be touched, and taps it.
/// `find` is asked again after each move, for whatever stands for the object then.
void Seek(Driver& game, const std::function<Engine::SceneObject&()>& find);

/// Pans the running room by touches until the object can be touched, and taps it. Under the darkness the room is
/// panned by taking its light toward the object.
void Seek(Driver& game, const HiddenObjects::HiddenObjectData& object);

} // namespace Vesperlock::Playtest
