#pragma once

#include "General/Systems/Tutorials/QuestTutorialSystem.h"

namespace Vesperlock::inline General::inline Systems::inline Tutorials::New {

/// Waits, once a quest is done, until the game has shown what it lined up; it shows nothing of its own.
class TalkToActorTutorialSystem final : public QuestTutorialSystem {
public:
    TalkToActorTutorialSystem() : QuestTutorialSystem(QuestState::Completed) {}

private:
    Routine Instructions() override;
};

} // namespace Vesperlock::inline General::inline Systems::inline Tutorials::New
