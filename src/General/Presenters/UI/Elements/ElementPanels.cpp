/*
 * Refills a panel from a list: each function empties it first, then adds the entries in the list's
 * order.
 */
#include "General/Presenters/UI/Elements/ElementPanels.h"

#include "General/Data/Requirements/ItemRequirementData.h"

namespace Vesperlock::inline General::inline Presenters::inline UI {

void ListRewards(RewardPanelPresenter& panel, const std::vector<const RewardData*>& rewards) {
    panel.Reset();
    for (const RewardData* reward : rewards) {
        panel.AddElement(reward, false);
    }
}

void ListItemRequirements(ItemRequirementsPanelPresenter& panel, const RequirementList& requirements) {
    panel.Reset();
    for (const RequirementData* requirement : requirements) {
        // The cast gives null for other kinds of requirement, so of two item requirements and one
        // building state only the two items are listed.
        if (const auto* itemRequirement = dynamic_cast<const ItemRequirementData*>(requirement)) {
            panel.AddElement(itemRequirement, false);
        }
    }
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI
