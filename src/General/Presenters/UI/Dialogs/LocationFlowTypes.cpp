#include "Engine/Content/TypeRegistry.h"
#include "General/Presenters/PresenterTypes.h"
#include "General/Presenters/UI/Dialogs/FailDialogPresenter.h"
#include "General/Presenters/UI/Dialogs/LocationDialogPresenter.h"
#include "General/Presenters/UI/Dialogs/SuccessDialogPresenter.h"

namespace Vesperlock::inline General::inline Presenters {

void AddLocationFlowTypes(Engine::TypeRegistry& types) {
    types.Add<LocationDialogPresenter, SuccessDialogPresenter, FailDialogPresenter>();
}

} // namespace Vesperlock::inline General::inline Presenters
