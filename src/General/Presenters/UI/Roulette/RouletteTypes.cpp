/*
 * Puts the roulette dialog, its slots and the free turn offer into the type registry with one
 * call. It creates no presenters; it only names the three types.
 */
#include "Engine/Content/TypeRegistry.h"
#include "General/Presenters/PresenterTypes.h"
#include "General/Presenters/UI/Roulette/FreeTurnOfferPresenter.h"
#include "General/Presenters/UI/Roulette/RouletteDialogPresenter.h"
#include "General/Presenters/UI/Roulette/RouletteDialogSlotPresenter.h"

namespace Vesperlock::inline General::inline Presenters {

void AddRouletteTypes(Engine::TypeRegistry& types) {
    types.Add<RouletteDialogPresenter, RouletteDialogSlotPresenter, FreeTurnOfferPresenter>();
}

} // namespace Vesperlock::inline General::inline Presenters
