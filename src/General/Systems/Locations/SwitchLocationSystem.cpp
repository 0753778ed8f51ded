/*
 * Binds the optional `generalConfig` field to its member, which is all this class does, as its
 * other methods are empty.
 */
#include "General/Systems/Locations/SwitchLocationSystem.h"

#include "Engine/Content/Schema.h"
#include "General/Config/GeneralConfig.h"

namespace Vesperlock::inline General::inline Systems::inline Locations {

void SwitchLocationSystem::Describe(Engine::Schema<SwitchLocationSystem>& schema) {
    schema.Field("generalConfig", &SwitchLocationSystem::_generalConfig).Optional();
}

} // namespace Vesperlock::inline General::inline Systems::inline Locations
