/*
 * Declares the function that adds the audio types to a registry.
 */
#pragma once

namespace Vesperlock::Engine {

class TypeRegistry;

void AddAudioTypes(TypeRegistry& types);

} // namespace Vesperlock::Engine
