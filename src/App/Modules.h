#pragma once

namespace Vesperlock {

namespace Engine {
class TypeRegistry;
}

/// Makes the types of every module known to the content loader.
void AddGameTypes(Engine::TypeRegistry& types);

/// Starts the game in the current application: adds the types and loads the start-up scene.
void StartGame();

} // namespace Vesperlock
