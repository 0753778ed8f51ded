#include "General/RuleTypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "General/CoreRuleTypes.h"
#include "General/Managers/ActionsManager.h"
#include "General/Signals/SignalsManager.h"
#include "General/WorldRuleTypes.h"

namespace Vesperlock::inline General {

void AddRuleTypes(Engine::TypeRegistry& types) {
    types.Add<SignalsManager, ActionsManager>();
    AddCoreRuleTypes(types);
    AddWorldRuleTypes(types);
}

} // namespace Vesperlock::inline General
