#pragma once

#include "General/Systems/Tutorials/QuestTutorialSystem.h"

#include <string>

namespace Vesperlock::inline General::inline Systems::inline Tutorials::New {

/// Shows where the player's own figure is dressed.
class CustomizeTutorialSystem final : public QuestTutorialSystem {
public:
    static void Describe(Engine::Schema<CustomizeTutorialSystem>& schema);

    CustomizeTutorialSystem() : QuestTutorialSystem(QuestState::Closed) {}

private:
    Routine Instructions() override;

    std::string _message00Term;
    std::string _titleTerm;
};

} // namespace Vesperlock::inline General::inline Systems::inline Tutorials::New
