#pragma once

#include "General/Systems/Tutorials/QuestTutorialSystem.h"

#include <string>

namespace Vesperlock::inline General::inline Systems::inline Tutorials::New {

/// Shows where energy is counted and where the food that restores it is kept; once in a run.
class LowEnergyTutorialSystem final : public QuestTutorialSystem {
public:
    static void Describe(Engine::Schema<LowEnergyTutorialSystem>& schema);

    LowEnergyTutorialSystem() : QuestTutorialSystem(QuestState::Active) {}

private:
    Routine Instructions() override;

    std::string _message00Term;
    std::string _message01Term;
    std::string _titleTerm;
};

} // namespace Vesperlock::inline General::inline Systems::inline Tutorials::New
