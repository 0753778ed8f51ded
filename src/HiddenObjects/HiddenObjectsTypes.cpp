/*
 * Hands the type registry the records, rules and views of the hidden-object rooms in one call, so
 * that the content loader can know them. The groups follow what works together: data, round rules,
 * the room's views, pooled effects, the search list, boosters, anomalies and tutorials.
 */
#include "HiddenObjects/HiddenObjectsTypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "HiddenObjects/Data/HiddenObjectsCollection.h"
#include "HiddenObjects/Data/HiddenObjectsConfig.h"
#include "HiddenObjects/Data/HiddenObjectsMissesCollection.h"
#include "HiddenObjects/Presenters/DarkSpiritsAnomalyPresenter.h"
#include "HiddenObjects/Presenters/HiddenObjectPresenter.h"
#include "HiddenObjects/Presenters/HiddenObjectsBackHighlightEffectPresenter.h"
#include "HiddenObjects/Presenters/HiddenObjectsBackgroundPresenter.h"
#include "HiddenObjects/Presenters/HiddenObjectsCompassBoosterPresenter.h"
#include "HiddenObjects/Presenters/HiddenObjectsHintsListItemKinds.h"
#include "HiddenObjects/Presenters/HiddenObjectsHintsListPanelPresenter.h"
#include "HiddenObjects/Presenters/HiddenObjectsLightningEffectPresenter.h"
#include "HiddenObjects/Presenters/HiddenObjectsMissEffectPresenter.h"
#include "HiddenObjects/Presenters/HiddenObjectsPointerBoosterPresenter.h"
#include "HiddenObjects/Presenters/HiddenObjectsScenePresenter.h"
#include "HiddenObjects/Presenters/MysteryDarknessAnomalyPresenter.h"
#include "HiddenObjects/Presenters/MysteryDarknessPointerPresenter.h"
#include "HiddenObjects/Systems/HiddenObjectsBombBoosterSystem.h"
#include "HiddenObjects/Systems/HiddenObjectsCheckSystem.h"
#include "HiddenObjects/Systems/HiddenObjectsPenaltySystem.h"
#include "HiddenObjects/Systems/HiddenObjectsUpdateSystem.h"
#include "HiddenObjects/Systems/Tutorials/HiddenObjectsBasicsTutorialSystem.h"

namespace Vesperlock::HiddenObjects {

void AddHiddenObjectsTypes(Engine::TypeRegistry& types) {
    // HiddenObjectsMissData is absent because it is a plain struct without a Describe, spawned and
    // pooled through its collection during play.
    types.Add<HiddenObjectData, HiddenObjectsConfig, HiddenObjectsCollection, HiddenObjectsMissesCollection>();
    types.Add<HiddenObjectsUpdateSystem, HiddenObjectsCheckSystem, HiddenObjectsPenaltySystem>();
    types.Add<HiddenObjectsScenePresenter, HiddenObjectPresenter, HiddenObjectsBackgroundPresenter>();
    // Each effect is registered together with the cache that pools it; a picked object, for one,
    // reaches its glow through the cache's `Instance()`.
    types.Add<HiddenObjectsMissEffectPresenter, HiddenObjectsMissEffectsCache,
              HiddenObjectsBackHighlightEffectPresenter, HiddenObjectsBackHighlightEffectsCache>();
    // A new kind of list item needs its own entry here beside the panel.
    types.Add<HiddenObjectsHintsListPanelPresenter, HiddenObjectsHintsListSampleItemPresenter,
              HiddenObjectsHintsListShapeItemPresenter, HiddenObjectsHintsListTextItemPresenter,
              HiddenObjectsHintsListShuffledTextItemPresenter>();
    types.Add<HiddenObjectsBombBoosterSystem, HiddenObjectsLightningEffectPresenter, HiddenObjectsLightningEffectsCache,
              HiddenObjectsCompassBoosterPresenter, HiddenObjectsPointerBoosterPresenter>();
    // AnomalyPresenter is only a base and has no entry; DarkSpiritsAnomalyPresenter, for example,
    // takes in its fields through `schema.Base`.
    types.Add<DarkSpiritsAnomalyPresenter, MysteryDarknessAnomalyPresenter, MysteryDarknessPointerPresenter>();
    types.Add<HiddenObjectsBasicsTutorialSystem, HiddenObjectsTimerTutorialSystem>();
}

} // namespace Vesperlock::HiddenObjects
