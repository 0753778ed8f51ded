#pragma once

namespace Vesperlock::Engine {
class TypeRegistry;
}

namespace Vesperlock::inline General {

/// The save, the start-up, the profile, items, boosters and energy.
void AddCoreRuleTypes(Engine::TypeRegistry& types);

} // namespace Vesperlock::inline General
