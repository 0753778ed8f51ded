#pragma once

namespace Vesperlock::Engine {
class TypeRegistry;
}

namespace Vesperlock::HiddenObjects {

/// Makes the records, rules and views of the hidden-object rooms known to the content loader.
void AddHiddenObjectsTypes(Engine::TypeRegistry& types);

} // namespace Vesperlock::HiddenObjects
