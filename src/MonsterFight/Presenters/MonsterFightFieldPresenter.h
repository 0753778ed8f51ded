#pragma once

#include "General/Presenters/Presenter.h"

#include <vector>

namespace Vesperlock::MonsterFight::inline Data {
struct MonsterFightCardData;
}

namespace Vesperlock::MonsterFight::inline Presenters {

class MonsterFightCardPresenter;

/// Lays the dealt cards out face down, fitted to the screen, shows every face once and then shuffles some of the
/// closed cards. The game stays locked until the shuffle is over.
class MonsterFightFieldPresenter final : public Presenter<> {
public:
    static void Describe(Engine::Schema<MonsterFightFieldPresenter>& schema);

    /// The most cards that one shuffle moves.
    static constexpr int CardsToSwap = 3;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Instructions();
    void FitField() const;
    void ShuffleRandomCards();

    /// Field space is its local space.
    Engine::Handle<Engine::Transform> _fieldTransform;
    std::vector<Engine::Handle<MonsterFightCardPresenter>> _cardsPresenters;
    std::vector<MonsterFightCardData*> _randomCardsData;
};

} // namespace Vesperlock::MonsterFight::inline Presenters
