/*
 * Gathers the types of the engine, the rules, the presenters and the four play modules in one
 * registry, and starts the game in a fixed order: preferences, types, start-up scene.
 */
#include "App/Modules.h"

#include "Engine/Content/Scenes.h"
#include "Engine/Content/TypeRegistry.h"
#include "Engine/Core/Scene.h"
#include "Engine/EngineTypes.h"
#include "Engine/Storage/Preferences.h"
#include "General/Presenters/PresenterTypes.h"
#include "General/RuleTypes.h"
#include "HiddenObjects/HiddenObjectsTypes.h"
#include "Links/LinksTypes.h"
#include "Match3/Match3Types.h"
#include "MonsterFight/MonsterFightTypes.h"

namespace Vesperlock {

void AddGameTypes(Engine::TypeRegistry& types) {
    Engine::AddEngineTypes(types);
    AddRuleTypes(types);
    AddPresenterTypes(types);
    HiddenObjects::AddHiddenObjectsTypes(types);
    Match3::AddMatch3Types(types);
    Links::AddLinksTypes(types);
    MonsterFight::AddMonsterFightTypes(types);
}

void StartGame() {
    // Read now, so that a damaged file stops the start and not the play.
    Engine::Preferences::Current();
    // Has to come before the load, which can build only from types the registry knows.
    AddGameTypes(Engine::TypeRegistry::Current());
    Engine::Scenes::Load({"startup"}).Result();
}

} // namespace Vesperlock
