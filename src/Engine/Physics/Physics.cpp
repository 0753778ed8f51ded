/*
 * Finds the colliders under a point by walking the running ones and keeping the nearest in a
 * sorted front of the caller's buffer. ColliderAt is the same search with room for one.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Core/RunState.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/Collider.h"

#include <algorithm>

namespace Vesperlock::Engine::Physics {
namespace {

bool IsNearer(const Collider* one, const Collider* other) {
    // Hashes count downward, so the later of two has the lower one.
    return std::pair(one->Transform().Position().z, one->Hash()) <
           std::pair(other->Transform().Position().z, other->Hash());
}

} // namespace

std::span<Collider*> CollidersAt(Vector2 point, LayerMask layers, std::span<Collider*> buffer) {
    auto end = buffer.begin();
    for (Collider* collider : RunState<RunningColliders>()) {
        if (!layers.Contains(collider->Owner().Layer()) || !collider->Contains(point)) {
            continue;
        }
        const auto place = std::upper_bound(buffer.begin(), end, collider, IsNearer);
        // Either the buffer is full of nearer ones or it has no room at all.
        if (place == buffer.end()) {
            continue;
        }
        // A full buffer does not grow, so the shift below drops its farthest entry.
        if (end != buffer.end()) {
            ++end;
        }
        std::move_backward(place, end - 1, end);
        *place = collider;
    }
    return {buffer.begin(), end};
}

Collider* ColliderAt(Vector2 point, LayerMask layers) {
    Collider* nearest = nullptr;
    // With nothing hit the slot is not written and stays null.
    CollidersAt(point, layers, {&nearest, 1});
    return nearest;
}

} // namespace Vesperlock::Engine::Physics
