/*
 * Registers the animation module's four types, the animator, the skeleton, its renderer and the
 * spline path, in a single call.
 */
#include "Engine/Animation/AnimationTypes.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/SkeletonData.h"
#include "Engine/Animation/SkeletonRenderer.h"
#include "Engine/Animation/SplinePath.h"
#include "Engine/Content/TypeRegistry.h"

namespace Vesperlock::Engine {

void AddAnimationTypes(TypeRegistry& types) {
    types.Add<Animator, SkeletonData, SkeletonRenderer, SplinePath>();
}

} // namespace Vesperlock::Engine
