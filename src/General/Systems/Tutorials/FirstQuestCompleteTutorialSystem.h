#pragma once

#include "General/Systems/Tutorials/QuestTutorialSystem.h"

#include <string>

namespace Vesperlock::inline General::inline Systems::inline Tutorials {

/// Once the first quest is done, points at the one who gave it.
class FirstQuestCompleteTutorialSystem final : public QuestTutorialSystem {
public:
    static void Describe(Engine::Schema<FirstQuestCompleteTutorialSystem>& schema);

    FirstQuestCompleteTutorialSystem() : QuestTutorialSystem(QuestState::Completed) {}

private:
    Routine Instructions() override;

    std::string _message00Term;
};

} // namespace Vesperlock::inline General::inline Systems::inline Tutorials
