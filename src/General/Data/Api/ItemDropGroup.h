#pragma once

namespace Vesperlock::inline General::inline Data::inline Api {

/// Which of a location's drop lists an item is on.
enum class ItemDropGroup { NoDrop, Default, Quest, Collection };

} // namespace Vesperlock::inline General::inline Data::inline Api
