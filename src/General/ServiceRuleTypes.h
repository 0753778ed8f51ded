#pragma once

namespace Vesperlock::Engine {
class TypeRegistry;
}

namespace Vesperlock::inline General {

/// The store and the bank, and the rules that face the application and the outside services.
void AddServiceRuleTypes(Engine::TypeRegistry& types);

} // namespace Vesperlock::inline General
