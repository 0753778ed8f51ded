/*
 * Registers the daily bonus dialog, its days and their gifts with the type registry.
 */
#include "Engine/Content/TypeRegistry.h"
#include "General/Presenters/PresenterTypes.h"
#include "General/Presenters/UI/DailyBonus/DailyBonusDialogPresenter.h"
#include "General/Presenters/UI/DailyBonus/DailyBonusPresenter.h"

namespace Vesperlock::inline General::inline Presenters {

void AddDailyBonusTypes(Engine::TypeRegistry& types) {
    types.Add<DailyBonusDialogPresenter, DailyBonusPresenter, DailyBonusRewardPresenter>();
}

} // namespace Vesperlock::inline General::inline Presenters
