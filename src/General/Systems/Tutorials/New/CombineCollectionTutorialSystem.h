#pragma once

#include "General/Systems/Tutorials/QuestTutorialSystem.h"

namespace Vesperlock::inline General::inline Systems::inline Tutorials::New {

/// Points at the first collection's combine button once its quest is taken on.
class CombineCollectionTutorialSystem final : public QuestTutorialSystem {
public:
    CombineCollectionTutorialSystem() : QuestTutorialSystem(QuestState::Accepted) {}

private:
    Routine Instructions() override;
};

} // namespace Vesperlock::inline General::inline Systems::inline Tutorials::New
