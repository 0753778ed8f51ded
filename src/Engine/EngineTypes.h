#pragma once

namespace Vesperlock::Engine {

class TypeRegistry;

/// Makes the engine's own components and assets known to the content loader.
void AddEngineTypes(TypeRegistry& types);

} // namespace Vesperlock::Engine
