#pragma once

namespace Vesperlock::Engine {
class TypeRegistry;
}

namespace Vesperlock::Links {

/// Makes the Links assets and components known to the content loader.
void AddLinksTypes(Engine::TypeRegistry& types);

} // namespace Vesperlock::Links
