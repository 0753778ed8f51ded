/*
 * Hands the map's views to the type registry in a single call. `AddPresenterTypes` runs it as one
 * of its groups, between the loading views and the HUD.
 */
#include "Engine/Content/TypeRegistry.h"
#include "General/Presenters/Map/BrokenBuildingPresenter.h"
#include "General/Presenters/Map/BuildingPresenter.h"
#include "General/Presenters/Map/ButtonsPanelPresenter.h"
#include "General/Presenters/Map/LocationAnomalyPresenter.h"
#include "General/Presenters/Map/LocationBuildingPresenter.h"
#include "General/Presenters/Map/MapActorPresenter.h"
#include "General/Presenters/Map/MapScenePresenter.h"
#include "General/Presenters/Map/MonsterPresenter.h"
#include "General/Presenters/Map/RepairEffectPresenter.h"
#include "General/Presenters/Map/RouletteBuildingPresenter.h"
#include "General/Presenters/Map/SpritePresenter.h"
#include "General/Presenters/PresenterTypes.h"

namespace Vesperlock::inline General::inline Presenters {

void AddMapTypes(Engine::TypeRegistry& types) {
    // The template arguments alone decide what is registered, so a new map view needs its header
    // included above and its name in this list.
    types.Add<MapScenePresenter, MapActorPresenter, MonsterPresenter, BuildingPresenter, BrokenBuildingPresenter,
              RepairEffectPresenter, LocationBuildingPresenter, RouletteBuildingPresenter, LocationAnomalyPresenter,
              SpritePresenter, ButtonsPanelPresenter>();
}

} // namespace Vesperlock::inline General::inline Presenters
