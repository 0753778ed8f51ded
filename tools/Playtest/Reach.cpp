/*
 * Finds where a touch on an object would land by trying a grid of points over its visible part,
 * middle first, until one has no obstacle. Sight settles beforehand whether there is a visible
 * part, and whether the object belongs to the interface or the scene, which decides how a point is
 * tested: by the event system's hit, or by the colliders under it. An obstacle is a text that
 * completes a sentence about the object, and an empty text means that the point is free.
 */
#include "Playtest/Reach.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Input/Gestures.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Graphic.h"
#include "General/Controllers/Api/InputListeners.h"
#include "Playtest/Sight.h"

#include <algorithm>
#include <array>

namespace Vesperlock::Playtest {
namespace {

using Engine::SceneObject;

/// A grid over the area, from the middle outward.
std::vector<Vector2> PointsOver(const Engine::Rect& area) {
    constexpr int Radius = 5;
    std::vector<Vector2> points;
    for (int y = -Radius; y <= Radius; ++y) {
        for (int x = -Radius; x <= Radius; ++x) {
            // Makes 11 by 11 points that stay inside the edges: over an area 110 pixels wide they
            // lie 10 apart, from 50 left of the middle to 50 right of it.
            points.push_back(area.Center() + area.Size * Vector2(x, y) / (2.0f * Radius + 1));
        }
    }
    // Points at equal distance keep their row order, so the same area gives the same order each
    // time.
    std::ranges::stable_sort(points, {}, [&](Vector2 point) { return glm::distance(point, area.Center()); });
    return points;
}

std::string CoveredBy(const SceneObject& cover) {
    return "is covered by " + cover.Path();
}

bool AreKin(const SceneObject& one, const SceneObject& other) {
    return one.IsWithin(other) || other.IsWithin(one);
}

bool TakesTouches(SceneObject& object) {
    return std::ranges::any_of(object.FindComponentsInChildren<Engine::Graphic>(), [](const Engine::Graphic* graphic) {
        return graphic->IsRunning() && graphic->TakesTouches();
    });
}

bool IsHitOn(SceneObject& target, const SceneObject& hit, Vector2 point) {
    if (const auto* handler =
            dynamic_cast<Engine::Component*>(target.FindComponentInParents<Engine::IClickHandler>())) {
        // A target that handles clicks itself is judged by this alone. If the handler is a parent,
        // as with a caption inside a button, getting the click is enough, and failing that the hit
        // object decides below.
        const bool getsTheClick = Engine::EventSystem::Current().ClickTargetAt(point) == &handler->Owner();
        if (getsTheClick || &handler->Owner() == &target) {
            return getsTheClick;
        }
    }
    // A caption or a mere marker stands for what lies there beside it.
    return TakesTouches(target) || target.Parent() == nullptr ? hit.IsWithin(target) : AreKin(hit, *target.Parent());
}

std::string InterfaceObstacle(SceneObject& target, Vector2 point) {
    const SceneObject* hit = Engine::EventSystem::Current().ObjectAt(point);
    if (hit == nullptr) {
        return "takes no touches";
    }
    return IsHitOn(target, *hit, point) ? "" : CoveredBy(*hit);
}

/// Whether a kind of touch that is meant for one object would go to another listener if `nearer` were hit first.
template <class... Listeners>
bool Intercepts(const SceneObject& nearer, const SceneObject& meant) {
    // Both must have a listener of the kind, and not the same one. A nearer collider without
    // listeners, or one that shares the target's listener, therefore takes nothing away.
    const auto differ = [](const auto* one, const auto* other) { return one && other && one != other; };
    return (differ(nearer.FindComponentInParents<Listeners>(), meant.FindComponentInParents<Listeners>()) || ...);
}

std::string SceneObstacle(SceneObject& target, const Engine::Camera& camera, Vector2 point) {
    if (Engine::Gestures::Current().BelongsToInterface(point)) {
        return CoveredBy(*Engine::EventSystem::Current().ObjectAt(point));
    }
    // An object without colliders only marks a place.
    if (target.FindComponentsInChildren<Engine::Collider>().empty()) {
        return "";
    }
    std::array<Engine::Collider*, 8> buffer{};
    const auto hits = Engine::Physics::CollidersAt(camera.ScreenToWorld(point), camera.Layers(), buffer);
    // Hits are read as nearest first: only those before the target's own first collider can cover
    // it, so the search for a cover stops there.
    const auto own = std::ranges::find_if(hits, [&](const auto* hit) { return hit->Owner().IsWithin(target); });
    if (own == hits.end()) {
        return "takes no touches";
    }
    const auto cover = std::find_if(hits.begin(), own, [&](const auto* hit) {
        return Intercepts<ITapListener, IBeginTapListener, IDragListener, ISwipeListener>(hit->Owner(),
                                                                                          (*own)->Owner());
    });
    return cover != own ? CoveredBy((*cover)->Owner()) : "";
}

} // namespace

Reach Reach::Of(SceneObject& object) {
    const auto sight = Sight::Of(object);
    // Without a sight, an active object is one that no camera shows or that is fully transparent.
    if (!sight) {
        return {.Obstacle = object.IsActive() ? "is hidden" : "is switched off"};
    }
    if (!sight->OnScreen) {
        return {.Obstacle = "is off screen"};
    }
    Reach reach;
    for (const Vector2 point : PointsOver(*sight->OnScreen)) {
        std::string obstacle =
            sight->IsInterface ? InterfaceObstacle(object, point) : SceneObstacle(object, *sight->Camera, point);
        if (obstacle.empty()) {
            return {.Point = point};
        }
        // Only the first obstacle is kept, the one at the middle, as it tells best what is in the
        // way; later points merely look for a free spot.
        if (reach.Obstacle.empty()) {
            reach.Obstacle = std::move(obstacle);
        }
    }
    return reach;
}

} // namespace Vesperlock::Playtest
