/*
 * Registers the audio component with the type registry that the caller passes in.
 */
#include "Engine/Audio/AudioTypes.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Content/TypeRegistry.h"

namespace Vesperlock::Engine {

void AddAudioTypes(TypeRegistry& types) {
    types.Add<AudioSource>();
}

} // namespace Vesperlock::Engine
