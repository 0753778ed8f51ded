#pragma once

namespace Vesperlock::Engine {
class TypeRegistry;
}

namespace Vesperlock::inline General {

/// Makes the records, registries, managers and systems of the rules known to the content loader.
void AddRuleTypes(Engine::TypeRegistry& types);

} // namespace Vesperlock::inline General
