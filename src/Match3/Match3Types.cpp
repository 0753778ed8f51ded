/*
 * Registers the match-3 classes with the content type registry, group by group: modifications,
 * object and level assets, collections, systems, tutorials, then presenters with their caches. It
 * holds no state and only forwards type lists to the registry it is given. A class that content
 * should be able to name has to appear in one of these lists, and its header has to be included
 * here because registering it as a template argument uses the full type.
 */
#include "Match3/Match3Types.h"

#include "Engine/Content/TypeRegistry.h"
#include "Match3/Data/Collections/Match3CellsCollection.h"
#include "Match3/Data/Collections/Match3ObjectsCollection.h"
#include "Match3/Data/Collections/Match3RequirementsCollection.h"
#include "Match3/Data/Match3LevelPreset.h"
#include "Match3/Data/Match3Object.h"
#include "Match3/Data/Modifications/Match3Modifications.h"
#include "Match3/Presenters/Match3CellPresenter.h"
#include "Match3/Presenters/Match3ObjectPresenter.h"
#include "Match3/Presenters/Match3RequirementPresenter.h"
#include "Match3/Presenters/Match3ScenePresenter.h"
#include "Match3/Presenters/Modifications/Match3BombModificationPresenter.h"
#include "Match3/Presenters/Modifications/Match3ChainModificationPresenter.h"
#include "Match3/Presenters/Modifications/Match3ChargingModificationPresenters.h"
#include "Match3/Presenters/Modifications/Match3GemModificationPresenter.h"
#include "Match3/Presenters/Modifications/Match3PlateModificationPresenter.h"
#include "Match3/Presenters/Modifications/Match3RockModificationPresenter.h"
#include "Match3/Presenters/Modifications/Match3StripeModificationPresenters.h"
#include "Match3/Systems/Match3BombBoosterSystem.h"
#include "Match3/Systems/Match3GenerateGemsSystem.h"
#include "Match3/Systems/Match3LoadSystem.h"
#include "Match3/Systems/Match3MoveGemsSystem.h"
#include "Match3/Systems/Match3RequirementsSystem.h"
#include "Match3/Systems/Match3SearchGemsCombinationSystem.h"
#include "Match3/Systems/Match3ShuffleSystem.h"
#include "Match3/Systems/Match3SwapSystem.h"
#include "Match3/Systems/Match3UnloadSystem.h"
#include "Match3/Systems/Tutorials/Match3BasicsTutorialSystem.h"
#include "Match3/Systems/Tutorials/Match3OverlayTutorialSystems.h"

namespace Vesperlock::Match3 {

void AddMatch3Types(Engine::TypeRegistry& types) {
    // The random gem has no presenter under a matching name in the last list, which holds nine
    // presenters for these ten modifications. Match3ObjectPresenter throws when it has to draw a
    // modification that none of its presenters represents, so a new kind that can appear on a
    // drawn object needs a presenter too.
    types.Add<Match3GemModification, Match3RandomGemModification, Match3BombModification, Match3HorizontalModification,
              Match3VerticalModification, Match3MulticolorModification, Match3ChainModification, Match3MegaModification,
              Match3PlateModification, Match3RockModification>();
    types.Add<Match3Object, Match3LevelPreset, Match3Legend>();
    types.Add<Match3ObjectsCollection, Match3CellsCollection, Match3RequirementsCollection>();
    types.Add<Match3LoadSystem, Match3GenerateGemsSystem, Match3MoveGemsSystem, Match3SearchGemsCombinationSystem,
              Match3SwapSystem, Match3ShuffleSystem, Match3RequirementsSystem, Match3BombBoosterSystem,
              Match3UnloadSystem>();
    types.Add<Match3BasicsTutorialSystem, bMatch3CombinationsBasicsTutorialSystem, Match3MinimalTutorialSystem>();
    // The caches pool views of the cell and object presenters, so they are registered beside the
    // classes they serve.
    types.Add<Match3ScenePresenter, Match3CellPresenter, Match3CellsCache, Match3ObjectPresenter, Match3ObjectsCache,
              Match3RequirementPresenter, Match3RequirementsPanelPresenter>();
    // Only concrete presenters are listed. The shared bases for blasts and obstacles declare pure
    // virtual methods, so no component of those types could be created.
    types.Add<Match3GemModificationPresenter, Match3BombModificationPresenter, Match3HorizontalModificationPresenter,
              Match3VerticalModificationPresenter, Match3MulticolorModificationPresenter,
              Match3MegaModificationPresenter, Match3ChainModificationPresenter, Match3PlateModificationPresenter,
              Match3RockModificationPresenter>();
}

} // namespace Vesperlock::Match3
