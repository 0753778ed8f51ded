#pragma once

#include "General/Systems/Tutorials/QuestTutorialSystem.h"

#include <string>

namespace Vesperlock::inline General::inline Systems::inline Tutorials {

/// Once its quest is closed and its reward collected, leads to the avatar and shows how to change it.
class CustomizationTutorialSystem final : public QuestTutorialSystem {
public:
    static void Describe(Engine::Schema<CustomizationTutorialSystem>& schema);

    CustomizationTutorialSystem() : QuestTutorialSystem(QuestState::Closed) {}

private:
    Routine Instructions() override;

    std::string _message00Term;
    std::string _message01Term;
};

} // namespace Vesperlock::inline General::inline Systems::inline Tutorials
