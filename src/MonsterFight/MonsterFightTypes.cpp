/*
 * Lists the concrete types of the monster fight for the type registry, grouped into assets, the
 * card collection, systems, views and effects.
 */
#include "MonsterFight/MonsterFightTypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "MonsterFight/Data/Collections/MonsterFightCardsCollection.h"
#include "MonsterFight/Data/MonsterFightCardTypeData.h"
#include "MonsterFight/Data/MonsterFightFieldPresetData.h"
#include "MonsterFight/Presenters/MonsterFightCardPresenter.h"
#include "MonsterFight/Presenters/MonsterFightEffectPresenter.h"
#include "MonsterFight/Presenters/MonsterFightFieldPresenter.h"
#include "MonsterFight/Presenters/MonsterFightMonsterPresenter.h"
#include "MonsterFight/Presenters/MonsterFightStatsPresenter.h"
#include "MonsterFight/Systems/MonsterFightCheckSystem.h"
#include "MonsterFight/Systems/MonsterFightLensBoosterSystem.h"
#include "MonsterFight/Systems/MonsterFightPrepareSystem.h"
#include "MonsterFight/Systems/Tutorials/MonsterFightBasicsTutorialSystem.h"

namespace Vesperlock::MonsterFight {

// The common base of the card types is not listed: its Apply is pure virtual, so no object of it
// can exist. The five types that implement Apply stand here instead.
void AddMonsterFightTypes(Engine::TypeRegistry& types) {
    types.Add<MonsterFightAttackCardTypeData, MonsterFightDefenseCardTypeData, MonsterFightHealthPotionCardTypeData,
              MonsterFightTimeCardTypeData, MonsterFightBonusCardTypeData, MonsterFightFieldPresetData>();
    types.Add<MonsterFightCardsCollection>();
    types.Add<MonsterFightPrepareSystem, MonsterFightCheckSystem, MonsterFightLensBoosterSystem,
              MonsterFightBasicsTutorialSystem>();
    // The card cache is listed beside the views because the field presenter spawns its card views
    // through it.
    types.Add<MonsterFightFieldPresenter, MonsterFightCardPresenter, MonsterFightCardsCache,
              MonsterFightMonsterPresenter, MonsterFightStatsPresenter>();
    // These four derive from one template and differ only in the signal that sets off their
    // particles.
    types.Add<MonsterFightAttackEffectPresenter, MonsterFightHitEffectPresenter, MonsterFightProtectEffectPresenter,
              MonsterFightHealEffectPresenter>();
}

} // namespace Vesperlock::MonsterFight
