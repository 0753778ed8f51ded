/*
 * Declares the registration of the animation types without including their headers.
 */
#pragma once

namespace Vesperlock::Engine {

class TypeRegistry;

void AddAnimationTypes(TypeRegistry& types);

} // namespace Vesperlock::Engine
