/*
 * Declares the one call that adds the render types to a registry.
 */
#pragma once

namespace Vesperlock::Engine {

class TypeRegistry;

void AddRenderTypes(TypeRegistry& types);

} // namespace Vesperlock::Engine
