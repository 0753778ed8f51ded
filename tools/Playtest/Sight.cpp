/*
 * Works out where an object appears on the screen, and through which camera. Its bounds are taken
 * in the world, cut to the camera's view and to any clip of its canvas while still in world units,
 * and only then turned into pixels. No result means that the object is not shown at all; a result
 * without OnScreen means that it is shown but lies outside the view or the clip, a difference that
 * callers rely on.
 */
#include "Playtest/Sight.h"

#include "Engine/Core/RectTransform.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/Stage.h"
#include "Engine/UI/Canvas.h"

namespace Vesperlock::Playtest {
namespace {

using Engine::Rect;

Rect Around(const Rect& one, const Rect& other) {
    const Vector2 min = glm::min(one.Min, other.Min);
    return {min, glm::max(one.Max(), other.Max()) - min};
}

/// Unlike an overlap, it may be a single point.
std::optional<Rect> Intersection(const Rect& one, const Rect& other) {
    const Vector2 min = glm::max(one.Min, other.Min);
    const Vector2 size = glm::min(one.Max(), other.Max()) - min;
    // A size of zero passes, so an object that is a mere point, or just touches the edge, still
    // counts as on screen; a negative size means a gap between the two.
    return size.x >= 0 && size.y >= 0 ? std::optional(Rect{min, size}) : std::nullopt;
}

// All four corners are turned, since a rotated rectangle reaches beyond two of them: a square of
// side 2 turned by 45 degrees needs one of about 2.83.
Rect ToWorld(const Rect& local, const Engine::Transform& transform) {
    Rect world{.Min = transform.ToWorld({local.Min, 0})};
    for (const Vector2 corner : {Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)}) {
        world = Around(world, {.Min = transform.ToWorld({local.Min + local.Size * corner, 0})});
    }
    return world;
}

Rect ToScreen(const Rect& world, const Engine::Camera& camera) {
    const Vector2 min = camera.WorldToScreen({world.Min, 0});
    return {min, Vector2(camera.WorldToScreen({world.Max(), 0})) - min};
}

// Takes the first source there is: the layout rectangle, the running colliders of the object and
// its children together, its own sprite, or else its position as a rectangle without size.
Rect WorldBounds(Engine::SceneObject& object) {
    if (const auto* rect = dynamic_cast<const Engine::RectTransform*>(&object.Transform())) {
        return ToWorld(rect->Rect(), *rect);
    }
    std::optional<Rect> colliders;
    for (const Engine::Collider* collider : object.FindComponentsInChildren<Engine::Collider>()) {
        if (collider->IsRunning()) {
            const Rect bounds = ToWorld(collider->LocalBounds(), collider->Transform());
            // The first collider is joined with itself, so the bounds do not start from an empty
            // rectangle at the origin.
            colliders = Around(colliders.value_or(bounds), bounds);
        }
    }
    const auto* sprite = object.FindComponent<Engine::SpriteRenderer>();
    return colliders.value_or(sprite != nullptr ? sprite->Bounds() : Rect{.Min = object.Transform().Position()});
}

// An object on a canvas needs that canvas's own camera, and the canvas shown; others take the
// first camera whose layers hold them. Cameras that draw into a texture are passed over, as their
// picture is not the screen.
const Engine::Camera* CameraOf(const Engine::SceneObject& object, const Engine::Canvas* canvas) {
    for (const Engine::Camera* camera : Engine::Stage::Current().Cameras()) {
        const bool seesIt = canvas != nullptr ? canvas->IsShown() && canvas->Camera() == camera
                                              : camera->Layers().Contains(object.Layer());
        if (seesIt && camera->TargetTexture() == nullptr) {
            return camera;
        }
    }
    return nullptr;
}

} // namespace

std::optional<Sight> Sight::Of(Engine::SceneObject& object) {
    const Engine::Canvas* canvas = Engine::Canvas::Of(object);
    const Engine::Camera* camera = CameraOf(object, canvas);
    const Engine::CanvasState state = Engine::Canvas::StateOf(object);
    if (!object.IsActive() || camera == nullptr || state.Tint.A <= 0) {
        return std::nullopt;
    }
    const Rect bounds = WorldBounds(object);
    std::optional<Rect> shown = Intersection(bounds, camera->View());
    if (shown && state.Clip) {
        shown = Intersection(*shown, *state.Clip);
    }
    // Bounds stay uncut, so they tell where the object lies even when none of it is on screen.
    return Sight{.Camera = camera,
                 .IsInterface = canvas != nullptr,
                 .Bounds = ToScreen(bounds, *camera),
                 .OnScreen = shown ? std::optional(ToScreen(*shown, *camera)) : std::nullopt};
}

} // namespace Vesperlock::Playtest
