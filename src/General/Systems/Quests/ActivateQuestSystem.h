#pragma once

#include "General/Signals/UserInterface/DialogSignals.h"
#include "General/Systems/System.h"

namespace Vesperlock::inline General::inline Systems::inline Quests {

/// Opens a quest for the player: its intro scene the first time, then its dialog.
class ActivateQuestSystem final : public System {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnActivateQuest(const ActivateQuestSignal& signal);
};

} // namespace Vesperlock::inline General::inline Systems::inline Quests
