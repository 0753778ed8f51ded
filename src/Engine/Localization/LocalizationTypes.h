/*
 * Declares the registration of localization types; the registry is only forward-declared.
 */
#pragma once

namespace Vesperlock::Engine {

class TypeRegistry;

void AddLocalizationTypes(TypeRegistry& types);

} // namespace Vesperlock::Engine
