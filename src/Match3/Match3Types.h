#pragma once

namespace Vesperlock::Engine {
class TypeRegistry;
}

namespace Vesperlock::Match3 {

/// Makes the match-3 assets and components known to the content loader.
void AddMatch3Types(Engine::TypeRegistry& types);

} // namespace Vesperlock::Match3
