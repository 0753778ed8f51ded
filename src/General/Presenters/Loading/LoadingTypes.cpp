/*
 * Registers the presenters of the loading screen, from the screen itself to its hints, version
 * label and login panel, with the type registry that the caller passes in. It keeps no state, so
 * the registry holds the whole result.
 */
#include "Engine/Content/TypeRegistry.h"
#include "General/Presenters/Loading/LoadingIndicatorPresenter.h"
#include "General/Presenters/Loading/LoadingLabels.h"
#include "General/Presenters/Loading/LoadingScreenBackgroundPresenter.h"
#include "General/Presenters/Loading/LoadingScreenPresenter.h"
#include "General/Presenters/Loading/LoginPanelPresenter.h"
#include "General/Presenters/PresenterTypes.h"

namespace Vesperlock::inline General::inline Presenters {

void AddLoadingTypes(Engine::TypeRegistry& types) {
    types.Add<LoadingScreenPresenter, LoadingScreenBackgroundPresenter, LoadingIndicatorPresenter>();
    types.Add<HintsPanelPresenter, BuildVersionLabelPresenter, LoginPanelPresenter>();
}

} // namespace Vesperlock::inline General::inline Presenters
