/*
 * Declares the one call that registers the text types.
 */
#pragma once

namespace Vesperlock::Engine {

class TypeRegistry;

void AddTextTypes(TypeRegistry& types);

} // namespace Vesperlock::Engine
