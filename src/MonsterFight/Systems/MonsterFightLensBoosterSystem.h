#pragma once

#include "General/Signals/GameSignals.h"
#include "General/Systems/System.h"

#include <vector>

namespace Vesperlock::MonsterFight::inline Data {
struct MonsterFightCardData;
}

namespace Vesperlock::MonsterFight::inline Systems {

/// The lens shows the faces of a few random closed cards, one after another.
class MonsterFightLensBoosterSystem final : public System {
public:
    static void Describe(Engine::Schema<MonsterFightLensBoosterSystem>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUseBooster(const UseBoosterSignal& signal);
    Routine ShowCards(std::vector<MonsterFightCardData*> cards);

    int _lensBoosterId = 0;
    int _flipCardsCount = 1;
    std::vector<MonsterFightCardData*> _closedCards;
};

} // namespace Vesperlock::MonsterFight::inline Systems
