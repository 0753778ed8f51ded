#pragma once

#include "Engine/Tween/Tweens.h"

namespace Vesperlock::inline General::inline Extensions::KinetraBezierExtension {

/// Moves along the quadratic curve from where the target is at this call, pulled toward `deformationValue`, to
/// `endValue`. With `snapping` the target jumps from one end to the other halfway.
Engine::Tween MoveBezier(Engine::Transform& target, Vector3 endValue, Vector3 deformationValue, float duration,
                         bool snapping = false);

/// The same in the space of the target's parent.
Engine::Tween LocalMoveBezier(Engine::Transform& target, Vector3 endValue, Vector3 deformationValue, float duration,
                              bool snapping = false);

} // namespace Vesperlock::inline General::inline Extensions::KinetraBezierExtension
