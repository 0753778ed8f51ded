#pragma once

#include "General/Data/Collection.h"
#include "MonsterFight/Data/MonsterFightCardData.h"

#include <vector>

namespace Vesperlock::MonsterFight::inline Data::inline Collections {

/// The cards of the running fight.
class MonsterFightCardsCollection final : public Collection<MonsterFightCardsCollection, MonsterFightCardData> {
public:
    int ClosedCardsCount() const;

    template <class Container>
    void GetCards(Container& set) const {
        GetElements(set);
    }

    /// Refills the list with min(count, closed cards) different closed cards, each drawn from all the cards.
    void GetRandomClosedCards(int count, std::vector<MonsterFightCardData*>& list) const;

    /// A card goes back to the pool closed and at the origin; it keeps its type and size until it is dealt again.
    void Despawn(MonsterFightCardData* record) override;
};

} // namespace Vesperlock::MonsterFight::inline Data::inline Collections
