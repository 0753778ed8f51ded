#include "Engine/EngineTypes.h"

#include "Engine/Animation/AnimationTypes.h"
#include "Engine/Physics/PhysicsTypes.h"

namespace Vesperlock::Engine {

void AddEngineTypes(TypeRegistry& types) {
    AddAnimationTypes(types);
    AddPhysicsTypes(types);
}

} // namespace Vesperlock::Engine
