/*
 * Declares the registration of collider types; the registry is only forward-declared.
 */
#pragma once

namespace Vesperlock::Engine {

class TypeRegistry;

void AddPhysicsTypes(TypeRegistry& types);

} // namespace Vesperlock::Engine
