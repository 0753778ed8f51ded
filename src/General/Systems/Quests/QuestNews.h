#pragma once

namespace Vesperlock::inline General::inline Data {
class QuestData;
}

namespace Vesperlock::inline General::inline Systems::inline Quests {

/// Queues the quest's dialog for when the screen is free, and counts its news as seen.
void PresentQuest(QuestData& quest);

} // namespace Vesperlock::inline General::inline Systems::inline Quests
