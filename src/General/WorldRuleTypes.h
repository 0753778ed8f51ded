#pragma once

namespace Vesperlock::Engine {
class TypeRegistry;
}

namespace Vesperlock::inline General {

/// Locations, buildings, collections, monsters and quests, with their requirements, rewards and drop.
void AddWorldRuleTypes(Engine::TypeRegistry& types);

} // namespace Vesperlock::inline General
