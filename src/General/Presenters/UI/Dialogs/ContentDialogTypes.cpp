/*
 * Registers the presenters of the quest, building repair, monologue, reward, collections,
 * inventory and item dialogs with the engine's type registry, each by its concrete class.
 */
#include "Engine/Content/TypeRegistry.h"
#include "General/Presenters/PresenterTypes.h"
#include "General/Presenters/UI/Dialogs/CollectionsDialogPresenter.h"
#include "General/Presenters/UI/Dialogs/InventoryDialogPresenter.h"
#include "General/Presenters/UI/Dialogs/ItemDialogPresenter.h"
#include "General/Presenters/UI/Dialogs/MonologueDialogPresenter.h"
#include "General/Presenters/UI/Dialogs/QuestDialogPresenter.h"
#include "General/Presenters/UI/Dialogs/RepairBuildingDialogPresenter.h"
#include "General/Presenters/UI/Dialogs/RewardDialogPresenter.h"
#include "General/Presenters/UI/Elements/CollectionPresenter.h"
#include "General/Presenters/UI/Elements/InventoryElements.h"

namespace Vesperlock::inline General::inline Presenters {

void AddContentDialogTypes(Engine::TypeRegistry& types) {
    types.Add<QuestDialogPresenter, RepairBuildingDialogPresenter, MonologueDialogPresenter, RewardDialogPresenter>();
    types.Add<CollectionPresenter, CollectionsPanelPresenter, CollectionsDialogPresenter>();
    // InventoryDialogPresenter holds handles to the other two, its item prefab and its filter
    // buttons, so the three belong together: a scene with the dialog needs them all.
    types.Add<InventoryItemPresenter, InventoryFilterCategoryButtonPresenter, InventoryDialogPresenter>();
    types.Add<ItemDialogPresenter>();
}

} // namespace Vesperlock::inline General::inline Presenters
