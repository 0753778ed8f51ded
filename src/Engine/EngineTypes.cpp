#include "Engine/EngineTypes.h"

#include "Engine/Animation/AnimationTypes.h"
#include "Engine/Physics/PhysicsTypes.h"
#include "Engine/Render/RenderTypes.h"
#include "Engine/Services/ServiceTypes.h"

namespace Vesperlock::Engine {

void AddEngineTypes(TypeRegistry& types) {
    AddAnimationTypes(types);
    AddPhysicsTypes(types);
    AddRenderTypes(types);
    AddServiceTypes(types);
}

} // namespace Vesperlock::Engine
