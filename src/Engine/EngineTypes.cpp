/*
 * Hands the registry to one function per engine area and registers nothing itself, so a new area
 * needs a function of its own and a call here before its types are known by this way.
 */
#include "Engine/EngineTypes.h"

#include "Engine/Animation/AnimationTypes.h"
#include "Engine/Audio/AudioTypes.h"
#include "Engine/Localization/LocalizationTypes.h"
#include "Engine/Physics/PhysicsTypes.h"
#include "Engine/Render/RenderTypes.h"
#include "Engine/Services/ServiceTypes.h"
#include "Engine/Text/TextTypes.h"
#include "Engine/UI/InterfaceTypes.h"

namespace Vesperlock::Engine {

void AddEngineTypes(TypeRegistry& types) {
    AddAnimationTypes(types);
    AddLocalizationTypes(types);
    AddAudioTypes(types);
    AddPhysicsTypes(types);
    AddRenderTypes(types);
    AddServiceTypes(types);
    AddTextTypes(types);
    AddInterfaceTypes(types);
}

} // namespace Vesperlock::Engine
