#pragma once

namespace Vesperlock::Engine {
class TypeRegistry;
}

namespace Vesperlock::inline General::inline Presenters {

/// Makes the views that all locations share known to the content loader.
void AddPresenterTypes(Engine::TypeRegistry& types);

// Its groups, each in a file beside the views it lists.
void AddFrameworkTypes(Engine::TypeRegistry& types);

} // namespace Vesperlock::inline General::inline Presenters
