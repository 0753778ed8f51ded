/*
 * Registers the signal bus and the actions manager with the content type registry, then hands the
 * same registry to the core, world and service groups.
 */
#include "General/RuleTypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "General/CoreRuleTypes.h"
#include "General/Managers/ActionsManager.h"
#include "General/ServiceRuleTypes.h"
#include "General/Signals/SignalsManager.h"
#include "General/WorldRuleTypes.h"

namespace Vesperlock::inline General {

void AddRuleTypes(Engine::TypeRegistry& types) {
    types.Add<SignalsManager, ActionsManager>();
    AddCoreRuleTypes(types);
    AddWorldRuleTypes(types);
    AddServiceRuleTypes(types);
}

} // namespace Vesperlock::inline General
