/*
 * Registers the small helper components with the type registry that the caller passes in.
 */
#include "Engine/Content/TypeRegistry.h"
#include "General/Presenters/Helpers/AnomalyRelatedPresenter.h"
#include "General/Presenters/Helpers/AsyncPrefabLoader.h"
#include "General/Presenters/Helpers/CanvasHelper.h"
#include "General/Presenters/Helpers/NonDrawingGraphic.h"
#include "General/Presenters/Helpers/ScreenPresenters.h"
#include "General/Presenters/Helpers/ScrollRectPresenter.h"
#include "General/Presenters/Helpers/UnderwaterPresenter.h"
#include "General/Presenters/PresenterTypes.h"

namespace Vesperlock::inline General::inline Presenters {

void AddHelperTypes(Engine::TypeRegistry& types) {
    // ScreenPresenter and LoadingDialogPresenter add no members of their own, but they are
    // distinct types and each needs its entry. Both come from ScreenPresenters.h.
    types.Add<CanvasHelper, NonDrawingGraphic, ScrollRectPresenter, ScreenPresenter, LoadingDialogPresenter>();
    types.Add<AnomalyRelatedPresenter, AsyncPrefabLoader, UnderwaterPresenter>();
}

} // namespace Vesperlock::inline General::inline Presenters
