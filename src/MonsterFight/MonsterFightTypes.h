#pragma once

namespace Vesperlock::Engine {
class TypeRegistry;
}

namespace Vesperlock::MonsterFight {

/// Makes the monster-fight assets and components known to the content loader.
void AddMonsterFightTypes(Engine::TypeRegistry& types);

} // namespace Vesperlock::MonsterFight
