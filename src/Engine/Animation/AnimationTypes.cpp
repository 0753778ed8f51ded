#include "Engine/Animation/AnimationTypes.h"

#include "Engine/Animation/SkeletonData.h"
#include "Engine/Content/TypeRegistry.h"

namespace Vesperlock::Engine {

void AddAnimationTypes(TypeRegistry& types) {
    types.Add<SkeletonData>();
}

} // namespace Vesperlock::Engine
