#include "Engine/Content/TypeRegistry.h"
#include "General/Presenters/PresenterTypes.h"
#include "General/Presenters/UI/Dialogs/LocationDialogPresenter.h"

namespace Vesperlock::inline General::inline Presenters {

void AddLocationFlowTypes(Engine::TypeRegistry& types) {
    types.Add<LocationDialogPresenter>();
}

} // namespace Vesperlock::inline General::inline Presenters
