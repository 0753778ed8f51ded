/*
 * Declares the call that registers the interface's component types.
 */
#pragma once

namespace Vesperlock::Engine {

class TypeRegistry;

void AddInterfaceTypes(TypeRegistry& types);

} // namespace Vesperlock::Engine
