/*
 * Registers the components of the wardrobe, the avatar choice and several other dialogs with the
 * type registry that the caller passes in.
 */
#include "Engine/Content/TypeRegistry.h"
#include "General/Presenters/Customization/CustomizationCameraPresenter.h"
#include "General/Presenters/Customization/CustomizationDialogPresenter.h"
#include "General/Presenters/Customization/CustomizationFilterCategoryButtonPresenter.h"
#include "General/Presenters/Customization/CustomizationPresenter.h"
#include "General/Presenters/Customization/LanguageCheckboxPresenter.h"
#include "General/Presenters/Customization/WearPresenter.h"
#include "General/Presenters/PresenterTypes.h"
#include "General/Presenters/UI/Dialogs/AvatarsDialogPresenter.h"
#include "General/Presenters/UI/Dialogs/NewLevelDialogPresenter.h"
#include "General/Presenters/UI/Dialogs/NickDialogPresenter.h"
#include "General/Presenters/UI/Dialogs/RateDialogPresenter.h"
#include "General/Presenters/UI/Dialogs/SettingsDialogPresenter.h"

namespace Vesperlock::inline General::inline Presenters {

// A type is registered by being named as a template argument, so a new component of this group
// needs both its header above and its name in one of these calls.
void AddCustomizationTypes(Engine::TypeRegistry& types) {
    types.Add<CustomizationPresenter, CustomizationCameraPresenter, CustomizationDialogPresenter>();
    // WearsPanelPresenter is declared in WearPresenter.h, so that include serves two names here.
    types.Add<WearPresenter, WearsPanelPresenter, CustomizationFilterCategoryButtonPresenter>();
    types.Add<LanguageCheckboxPresenter, SettingsDialogPresenter, NewLevelDialogPresenter, RateDialogPresenter>();
    // AvatarPresenter and AvatarsPanelPresenter have no header of their own name above; they
    // arrive through the ones included.
    types.Add<NickDialogPresenter, AvatarPresenter, AvatarsPanelPresenter, AvatarsDialogPresenter>();
}

} // namespace Vesperlock::inline General::inline Presenters
