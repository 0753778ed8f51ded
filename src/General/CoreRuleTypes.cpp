#include "General/CoreRuleTypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "Engine/Storage/SqlManager.h"
#include "General/Config/GeneralConfig.h"
#include "General/Data/Collections/ConfigsCollection.h"
#include "General/Data/Collections/SessionsCollection.h"
#include "General/Managers/DatabaseManager.h"
#include "General/Systems/Importers/ImportSystem.h"

namespace Vesperlock::inline General {
namespace {

class ConfigImportSystem final : public ImportSystem<ConfigData, ConfigsCollection> {};

} // namespace

void AddCoreRuleTypes(Engine::TypeRegistry& types) {
    types.Add<Engine::SqlManager, DatabaseManager, SessionsCollection>();
    types.Add<GeneralConfig, ConfigsCollection, ConfigImportSystem>();
}

} // namespace Vesperlock::inline General
