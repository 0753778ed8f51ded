#pragma once

#include "Engine/UI/ScrollView.h"
#include "General/Presenters/UI/Elements/ItemElements.h"
#include "General/Presenters/UI/Elements/RequirementElements.h"
#include "General/Presenters/UI/ElementsPanelPresenter.h"
#include "General/Presenters/UI/OptimizedElementsPanelPresenter.h"

namespace Vesperlock::inline General::inline Presenters::inline UI {

class ItemsPanelPresenter final : public ElementsPanelPresenter<ItemPresenter, ItemData> {};

class DropItemsPanelPresenter final : public ElementsPanelPresenter<DropItemPresenter, const ItemData> {};

class RewardPanelPresenter final : public ElementsPanelPresenter<RewardPresenter, const RewardData> {};

class ItemRequirementsPanelPresenter final
    : public ElementsPanelPresenter<ItemRequirementPresenter, const ItemRequirementData> {};

class UniversalRequirementsPanelPresenter final
    : public ElementsPanelPresenter<UniversalRequirementPresenter, const RequirementData> {};

class SuccessDialogDropPanelPresenter final
    : public OptimizedElementsPanelPresenter<SuccessDialogDropPanelElementPresenter, const DropData> {};

/// Makes the panel list the rewards and nothing else.
void ListRewards(RewardPanelPresenter& panel, const std::vector<const RewardData*>& rewards);

/// Makes the panel list those of the requirements that ask for an item, energy included.
void ListItemRequirements(ItemRequirementsPanelPresenter& panel,
                          const std::vector<const RequirementData*>& requirements);

} // namespace Vesperlock::inline General::inline Presenters::inline UI
