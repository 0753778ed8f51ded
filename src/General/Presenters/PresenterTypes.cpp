/*
 * Runs the registration groups one after the other on the same registry.
 */
#include "General/Presenters/PresenterTypes.h"

namespace Vesperlock::inline General::inline Presenters {

// A new group must be declared in the header and called here, or its views stay unregistered.
void AddPresenterTypes(Engine::TypeRegistry& types) {
    AddFrameworkTypes(types);
    AddHelperTypes(types);
    AddLoadingTypes(types);
    AddMapTypes(types);
    AddHudTypes(types);
    AddElementTypes(types);
    AddLocationFlowTypes(types);
    AddContentDialogTypes(types);
    AddCustomizationTypes(types);
    AddOverlayTypes(types);
    AddShopTypes(types);
    AddTutorialTypes(types);
}

} // namespace Vesperlock::inline General::inline Presenters
