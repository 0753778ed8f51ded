/*
 * Registers the box, circle and polygon colliders, so that the registry knows them.
 */
#include "Engine/Physics/PhysicsTypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "Engine/Physics/Shapes.h"

namespace Vesperlock::Engine {

void AddPhysicsTypes(TypeRegistry& types) {
    types.Add<BoxCollider, CircleCollider, PolygonCollider>();
}

} // namespace Vesperlock::Engine
