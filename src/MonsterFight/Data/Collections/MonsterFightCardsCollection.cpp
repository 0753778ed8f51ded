/*
 * Counts and draws unopened cards from the collection's records, and resets a card's state before
 * the base class takes it back.
 */
#include "MonsterFight/Data/Collections/MonsterFightCardsCollection.h"

#include "General/Extensions/HashSetExtension.h"

#include <algorithm>

namespace Vesperlock::MonsterFight::inline Data::inline Collections {

int MonsterFightCardsCollection::ClosedCardsCount() const {
    return static_cast<int>(
        std::ranges::count_if(Records(), [](const MonsterFightCardData* card) { return !card->Opened; }));
}

void MonsterFightCardsCollection::GetRandomClosedCards(int count, std::vector<MonsterFightCardData*>& list) const {
    list.clear();
    // Asking for 5 with 3 closed gives 3, and a negative count gives 0. Without this limit the
    // loop below would never end, as it draws at random and passes over opened cards and repeats.
    const size_t wanted = static_cast<size_t>(std::max(0, std::min(count, ClosedCardsCount())));
    while (list.size() < wanted) {
        MonsterFightCardData* card = HashSetExtension::GetRandomValue(Records());
        if (!card->Opened && std::ranges::find(list, card) == list.end()) {
            list.push_back(card);
        }
    }
}

void MonsterFightCardsCollection::Despawn(MonsterFightCardData* record) {
    record->Opened = false;
    record->GridPosition = {};
    // Quietly: the view that listened has let the card go.
    record->_position = {};
    Collection::Despawn(record);
}

} // namespace Vesperlock::MonsterFight::inline Data::inline Collections
