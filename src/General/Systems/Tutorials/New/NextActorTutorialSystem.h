#pragma once

#include "General/Systems/Tutorials/QuestTutorialSystem.h"

#include <string>

namespace Vesperlock::inline General::inline Systems::inline Tutorials::New {

/// After the first new level, two townsfolk introduce themselves.
class NextActorTutorialSystem final : public QuestTutorialSystem {
public:
    static void Describe(Engine::Schema<NextActorTutorialSystem>& schema);

    NextActorTutorialSystem() : QuestTutorialSystem(QuestState::Closed) {}

private:
    Routine Instructions() override;

    int _agronomistActorId = 0;
    int _grannyActorId = 0;
    std::string _message00Term;
    std::string _message01Term;
};

} // namespace Vesperlock::inline General::inline Systems::inline Tutorials::New
