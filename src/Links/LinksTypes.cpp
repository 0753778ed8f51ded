/*
 * Registers the Links types with the content loader in groups: assets, collections, systems, then
 * presenters with their caches.
 */
#include "Links/LinksTypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "Links/Data/Collections/LinksCellsCollection.h"
#include "Links/Data/Collections/LinksObjectsCollection.h"
#include "Links/Data/LinksConfig.h"
#include "Links/Data/LinksLevelPreset.h"
#include "Links/Presenters/LinksCellPresenter.h"
#include "Links/Presenters/LinksObjectPresenter.h"
#include "Links/Presenters/LinksScenePresenter.h"
#include "Links/Systems/LinksCheckSystem.h"
#include "Links/Systems/LinksLensBoosterSystem.h"
#include "Links/Systems/LinksLoadPresetSystem.h"
#include "Links/Systems/Tutorials/LinksBasicsTutorialSystem.h"

namespace Vesperlock::Links {

// A new Links asset or component has to join one of these lists before content can use it. The
// caches are types of their own, so each is listed beside the presenter it holds.
void AddLinksTypes(Engine::TypeRegistry& types) {
    types.Add<LinksLevelPreset, LinksConfig>();
    types.Add<LinksCellsCollection, LinksObjectsCollection>();
    types.Add<LinksLoadPresetSystem, LinksCheckSystem, LinksLensBoosterSystem, LinksBasicsTutorialSystem>();
    types.Add<LinksScenePresenter, LinksCellPresenter, LinksCellsCache, LinksObjectPresenter, LinksObjectsCache>();
}

} // namespace Vesperlock::Links
