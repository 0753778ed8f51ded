#pragma once

#include "Engine/Core/Math.h"

#include <optional>

namespace Vesperlock::Engine {
class Camera;
class SceneObject;
} // namespace Vesperlock::Engine

namespace Vesperlock::Playtest {

/// Where the player sees an object. Rectangles are in pixels from the screen's lower left corner.
struct Sight {
    /// None when it is switched off, on a hidden canvas, faded out, or seen by no camera of the screen.
    static std::optional<Sight> Of(Engine::SceneObject& object);

    const Engine::Camera* Camera = nullptr;
    bool IsInterface = false;
    /// Around its rectangle, or else its colliders, or else its sprite; or else just the point where it is.
    Engine::Rect Bounds;
    /// What the screen's edges and masks leave of the bounds; none when that is nothing.
    std::optional<Engine::Rect> OnScreen;
};

} // namespace Vesperlock::Playtest
