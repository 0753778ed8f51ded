/*
 * Moves a transform along a quadratic Bezier curve: both public functions read the start point at
 * the call and pass it, with the setter of the same space, to one helper that maps tween progress
 * to a position.
 */
#include "General/Extensions/KinetraBezierExtension.h"

#include "Engine/Core/Transform.h"

namespace Vesperlock::inline General::inline Extensions::KinetraBezierExtension {
namespace {

struct Curve {
    Vector3 Start;
    Vector3 Control;
    Vector3 End;

    // The weights sum to 1: at t = 0.5 they are 0.25, 0.5 and 0.25, so the path only bends toward
    // Control.
    Vector3 At(float t) const { return (1 - t) * (1 - t) * Start + 2 * t * (1 - t) * Control + t * t * End; }
};

Engine::Tween Follow(Engine::Transform& target, void (Engine::Transform::*place)(Vector3), Curve curve, float duration,
                     bool snapping) {
    // Copies the curve but refers to the target, which must outlive the setter.
    const auto show = [=, &target](float t) {
        (target.*place)(curve.At(snapping ? static_cast<float>(Engine::RoundToInt(t)) : t));
    };
    return Tweens::Custom(target, duration, [show]() -> Tweens::Setter { return show; });
}

} // namespace

Engine::Tween MoveBezier(Engine::Transform& target, Vector3 endValue, Vector3 deformationValue, float duration,
                         bool snapping) {
    return Follow(target, &Engine::Transform::SetPosition, {target.Position(), deformationValue, endValue}, duration,
                  snapping);
}

Engine::Tween LocalMoveBezier(Engine::Transform& target, Vector3 endValue, Vector3 deformationValue, float duration,
                              bool snapping) {
    return Follow(target, &Engine::Transform::SetLocalPosition, {target.LocalPosition(), deformationValue, endValue},
                  duration, snapping);
}

} // namespace Vesperlock::inline General::inline Extensions::KinetraBezierExtension
