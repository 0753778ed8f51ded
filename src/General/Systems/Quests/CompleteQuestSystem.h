#pragma once

#include "General/Signals/GameSignals.h"
#include "General/Systems/System.h"

namespace Vesperlock::inline General::inline Systems::inline Quests {

/// Queues the dialog of a quest that has just completed.
class CompleteQuestSystem final : public System {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnActivateQuest(const QuestStateChangedSignal& signal);
};

} // namespace Vesperlock::inline General::inline Systems::inline Quests
