#pragma once

#include "Engine/Core/Layer.h"
#include "Engine/Core/Math.h"

#include <span>
#include <vector>

namespace Vesperlock::Engine {

class Collider;

namespace Physics {

/// The colliders of those layers that lie over a point of the world, as the filled front of `buffer`.
/// The nearest to the camera (the lowest z) comes first, and of two at one depth the one made later.
/// When the buffer is too small, the farthest are left out.
std::span<Collider*> CollidersAt(Vector2 point, LayerMask layers, std::span<Collider*> buffer);

/// The nearest of them, or null.
Collider* ColliderAt(Vector2 point, LayerMask layers = {});

/// Kept up by the colliders themselves.
struct RunningColliders : std::vector<Collider*> {};

} // namespace Physics
} // namespace Vesperlock::Engine
