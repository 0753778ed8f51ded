/*
 * Declares the registration call for service types; a forward declaration of the registry is
 * enough for it.
 */
#pragma once

namespace Vesperlock::Engine {

class TypeRegistry;

void AddServiceTypes(TypeRegistry& types);

} // namespace Vesperlock::Engine
