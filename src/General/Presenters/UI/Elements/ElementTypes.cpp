/*
 * Registers the element presenters and their panels with the engine's type registry.
 */
#include "Engine/Content/TypeRegistry.h"
#include "General/Presenters/PresenterTypes.h"
#include "General/Presenters/UI/Elements/ElementPanels.h"

namespace Vesperlock::inline General::inline Presenters {

void AddElementTypes(Engine::TypeRegistry& types) {
    types.Add<ItemPresenter, ItemsPanelPresenter, DropItemPresenter, DropItemsPanelPresenter>();
    types.Add<RewardPresenter, RewardPanelPresenter, ItemRequirementPresenter, ItemRequirementsPanelPresenter>();
    // The other calls name each element just before its panel, but
    // BuildingStateRequirementPresenter is registered here without a panel of its own.
    types.Add<BuildingStateRequirementPresenter, UniversalRequirementPresenter, UniversalRequirementsPanelPresenter>();
    types.Add<SuccessDialogDropPanelElementPresenter, SuccessDialogDropPanelPresenter>();
}

} // namespace Vesperlock::inline General::inline Presenters
