#pragma once

#include <string>
#include <vector>

namespace Vesperlock::inline General::inline Data {
class ItemData;
}

namespace Vesperlock::inline General::inline Presenters::inline UI {
class DropItemsPanelPresenter;
}

// What the dialogs on the way into a location and out of it show alike.
namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs {

/// The term that names a location's level: 3 gives "Location.Rank03".
std::string RankTerm(int level);

/// A share from 0 to 1 as whole percent.
std::string FormatPercentage(float fraction);

/// Sorts the items by their drop chance, the likeliest first, and lists them in that order.
void ListLikeliestFirst(DropItemsPanelPresenter& panel, std::vector<const ItemData*>& items);

} // namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs
