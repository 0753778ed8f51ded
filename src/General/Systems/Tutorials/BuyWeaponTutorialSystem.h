#pragma once

#include "General/Systems/Tutorials/QuestTutorialSystem.h"

#include <string>

namespace Vesperlock::inline General::inline Systems::inline Tutorials {

/// Before the first fight: into the store for the weapon that the fight asks for, and on to the monster.
class BuyWeaponTutorialSystem final : public QuestTutorialSystem {
public:
    static void Describe(Engine::Schema<BuyWeaponTutorialSystem>& schema);

    BuyWeaponTutorialSystem() : QuestTutorialSystem(QuestState::Accepted) {}

private:
    Routine Instructions() override;

    int _productId = 0;
    int _monsterId = 0;
    std::string _message00Term;
    std::string _message01Term;
    std::string _message02Term;
};

} // namespace Vesperlock::inline General::inline Systems::inline Tutorials
