/*
 * Registers the presenters of the location, monster fight, success, fail, timeout and pause
 * dialogs with the engine's type registry. Like the other registration function for dialogs, it
 * names the concrete classes and not their base, DialogPresenter.
 */
#include "Engine/Content/TypeRegistry.h"
#include "General/Presenters/PresenterTypes.h"
#include "General/Presenters/UI/Dialogs/FailDialogPresenter.h"
#include "General/Presenters/UI/Dialogs/LocationDialogPresenter.h"
#include "General/Presenters/UI/Dialogs/MonsterFightDialogPresenter.h"
#include "General/Presenters/UI/Dialogs/PauseDialogPresenter.h"
#include "General/Presenters/UI/Dialogs/SuccessDialogPresenter.h"
#include "General/Presenters/UI/Dialogs/TimeoutDialogPresenter.h"

namespace Vesperlock::inline General::inline Presenters {

void AddLocationFlowTypes(Engine::TypeRegistry& types) {
    types.Add<LocationDialogPresenter, MonsterFightDialogPresenter, SuccessDialogPresenter>();
    types.Add<FailDialogPresenter, TimeoutDialogPresenter, PauseDialogPresenter>();
}

} // namespace Vesperlock::inline General::inline Presenters
