#pragma once

#include "Engine/Core/Math.h"

#include <optional>
#include <string>

namespace Vesperlock::Engine {
class SceneObject;
}

namespace Vesperlock::Playtest {

/// Where a finger has to land to touch an object, or why it cannot.
struct Reach {
    /// The point nearest the object's middle where nothing else takes the touch.
    static Reach Of(Engine::SceneObject& object);

    std::optional<Vector2> Point;
    /// Without a point: "is off screen", "is covered by Screen/Shade".
    std::string Obstacle;
};

} // namespace Vesperlock::Playtest
