#pragma once

#include <optional>
#include <string>

namespace Vesperlock::inline General::inline Data {
class ItemData;
class QuestData;
} // namespace Vesperlock::inline General::inline Data

namespace Vesperlock::Playtest {

/// The next thing a player who follows the story would do on the map.
struct Errand {
    enum class Kind {
        /// Opens a quest that has news: an offer to accept or a reward to collect.
        OpenQuest,
        /// Enters a location, a room, a puzzle or a fight.
        Play,
        Repair,
        Combine,
        Buy,
        /// Lets the clock run until there is energy enough.
        AwaitEnergy,
        /// Uses food from the inventory, for energy.
        Eat,
        /// Lets time pass until a monster that was beaten is back on the map.
        AwaitMonster,
    };

    Kind What;
    /// Of the quest, location, building, collection or product; for energy, how much is needed.
    int Id = 0;
    /// Why, for when it goes wrong.
    std::string Purpose;
};

/// What to do next for the quests that are open. None when nothing can be done.
std::optional<Errand> NextErrand();

/// Food that the player holds, if any.
const ItemData* HeldFood();

} // namespace Vesperlock::Playtest
