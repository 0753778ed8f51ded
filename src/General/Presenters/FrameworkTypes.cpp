/*
 * Registers the shared groundwork of the interface with the type registry: managers, input,
 * cameras, canvas, common widgets and tutorial components.
 */
#include "Engine/Content/TypeRegistry.h"
#include "General/Controllers/PalmoraInputController.h"
#include "General/Managers/AudioManager.h"
#include "General/Managers/CamerasManager.h"
#include "General/Managers/UIManager.h"
#include "General/Presenters/Cameras/LinkedCameraPresenter.h"
#include "General/Presenters/Cameras/SceneCameraPresenter.h"
#include "General/Presenters/Cameras/UserInterfaceCameraPresenter.h"
#include "General/Presenters/PresenterTypes.h"
#include "General/Presenters/Tutorials/TutorialMaskRaycaster.h"
#include "General/Presenters/Tutorials/TutorialTargets.h"
#include "General/Presenters/UI/CanvasPresenter.h"
#include "General/Presenters/UI/Dialogs/NotificationDialogPresenter.h"
#include "General/Presenters/UI/Widgets/BackButtonPresenter.h"
#include "General/Presenters/UI/Widgets/ButtonPresenter.h"
#include "General/Presenters/UI/Widgets/CheckboxPresenter.h"
#include "General/Presenters/UI/Widgets/TranslatedLabels.h"

namespace Vesperlock::inline General::inline Presenters {

// Header names and type names do not match one to one, so an include whose name is missing from
// these lists may still supply a type in them.
void AddFrameworkTypes(Engine::TypeRegistry& types) {
    // Managers and the input controller go through the same call as the presenters below.
    types.Add<AudioManager, CamerasManager, UIManager, PalmoraInputController>();
    // CameraPresenter has no include of its own name and comes in through the others.
    types.Add<CameraPresenter, SceneCameraPresenter, LinkedCameraPresenter, UserInterfaceCameraPresenter>();
    types.Add<CanvasPresenter, ButtonPresenter, BackButtonPresenter, CheckboxPresenter>();
    types.Add<LabelPresenter, MultilangLabelPresenter, NotificationDialogPresenter>();
    // Likewise TutorialPointPresenter and InputRestrictionColliderPresenter: check for such types
    // before dropping an include that looks unused.
    types.Add<TutorialMaskRaycaster, TutorialPointPresenter, InputRestrictionColliderPresenter>();
}

} // namespace Vesperlock::inline General::inline Presenters
