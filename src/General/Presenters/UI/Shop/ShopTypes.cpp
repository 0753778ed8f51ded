/*
 * Puts the presenters of the store, the bank with its special offer and free coins, the roulette
 * and the daily bonus into the type registry. It only names types and creates no presenters.
 */
#include "Engine/Content/TypeRegistry.h"
#include "General/Presenters/PresenterTypes.h"
#include "General/Presenters/UI/DailyBonus/DailyBonusDialogPresenter.h"
#include "General/Presenters/UI/DailyBonus/DailyBonusPresenter.h"
#include "General/Presenters/UI/Roulette/FreeTurnOfferPresenter.h"
#include "General/Presenters/UI/Roulette/RouletteDialogPresenter.h"
#include "General/Presenters/UI/Roulette/RouletteDialogSlotPresenter.h"
#include "General/Presenters/UI/Shop/BankDialogPresenter.h"
#include "General/Presenters/UI/Shop/BankOfferPresenter.h"
#include "General/Presenters/UI/Shop/FreeCoinsOfferPresenter.h"
#include "General/Presenters/UI/Shop/SpecialOfferDialogPresenter.h"
#include "General/Presenters/UI/Shop/StoreDialogPresenter.h"
#include "General/Presenters/UI/Shop/StoreFilterCategoryButtonPresenter.h"
#include "General/Presenters/UI/Shop/StoreProductPresenter.h"

namespace Vesperlock::inline General::inline Presenters {

void AddShopTypes(Engine::TypeRegistry& types) {
    // The store dialog copies the product type from a prefab and holds the button type in a list,
    // so its content refers to all three.
    types.Add<StoreDialogPresenter, StoreProductPresenter, StoreFilterCategoryButtonPresenter>();
    // The bank dialog likewise copies BankOfferPresenter from a prefab, while the other two stand
    // on their own.
    types.Add<BankDialogPresenter, BankOfferPresenter, SpecialOfferDialogPresenter, FreeCoinsOfferPresenter>();
    types.Add<RouletteDialogPresenter, RouletteDialogSlotPresenter, FreeTurnOfferPresenter>();
    types.Add<DailyBonusDialogPresenter, DailyBonusPresenter, DailyBonusRewardPresenter>();
}

} // namespace Vesperlock::inline General::inline Presenters
