/*
 * Shared formatting and ordering for the location dialogs, with no state of its own.
 */
#include "General/Presenters/UI/Dialogs/LocationFlow.h"

#include "Engine/Core/Math.h"
#include "General/Data/Items/ItemData.h"
#include "General/Presenters/UI/Elements/ElementPanels.h"

#include <algorithm>
#include <fmt/core.h>

namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs {

std::string RankTerm(int level) {
    // Two digits are the minimum: 12 gives "Location.Rank12" and 100 gives "Location.Rank100".
    return fmt::format("Location.Rank{:02}", level);
}

std::string FormatPercentage(float fraction) {
    // Rounding lets 0.996 read as 100%. Nothing is clamped, so 1.2 gives 120%.
    return fmt::format("{}%", Engine::RoundToInt(double{fraction} * 100));
}

void ListLikeliestFirst(DropItemsPanelPresenter& panel, std::vector<const ItemData*>& items) {
    // Reorders the caller's vector. Equal chances keep their order: 5, 20, 5 becomes 20, then both
    // fives as they stood.
    std::ranges::stable_sort(items, std::ranges::greater(), &ItemData::DropChance);
    for (const ItemData* item : items) {
        panel.AddElement(item, false);
    }
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs
