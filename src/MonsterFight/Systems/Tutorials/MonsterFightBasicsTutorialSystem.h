#pragma once

#include "Engine/Core/Handle.h"
#include "General/Systems/System.h"

#include <string>
#include <vector>

namespace Vesperlock::inline General::inline Systems::inline Tutorials {
class TutorialGuidance;
}

namespace Vesperlock::MonsterFight::inline Presenters {
class MonsterFightCardPresenter;
}

namespace Vesperlock::MonsterFight::inline Systems::inline Tutorials {

/// The first fight at a fight location: four messages, and between them an arrow over a closed blade to open.
class MonsterFightBasicsTutorialSystem final : public System {
public:
    static void Describe(Engine::Schema<MonsterFightBasicsTutorialSystem>& schema);

    using CardViews = std::vector<Engine::Handle<MonsterFightCardPresenter>>;

    /// The first view in list order of a closed attack card of at least that power; null when there is none.
    static MonsterFightCardPresenter* SelectAttackPresenter(const CardViews& cards, int minPower);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLocationPlaying();
    Routine Instructions();
    /// Shows one message and waits until its button closes it.
    Routine Message(TutorialGuidance& guidance, const std::string& term);
    /// Puts the arrow over a closed blade, if one is left, and waits until a card turns.
    Routine PointAtCard(TutorialGuidance& guidance, const CardViews& cards, int minPower);

    int _locationId = 0;
    Engine::Handle<Engine::SceneObject> _cardsArrow;
    std::string _message00Term;
    std::string _message01Term;
    std::string _message02Term;
    std::string _message03Term;
};

} // namespace Vesperlock::MonsterFight::inline Systems::inline Tutorials
