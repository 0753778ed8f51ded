/*
 * Puts a wait for a free screen and then the dialog's signal into the shared action queue, in that
 * order.
 */
#include "General/Systems/Quests/QuestNews.h"

#include "General/Data/QuestData.h"
#include "General/Managers/ActionsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"
#include "General/WaitInstructions/SendSignal.h"
#include "General/WaitInstructions/WaitForFreeScreen.h"

namespace Vesperlock::inline General::inline Systems::inline Quests {

void PresentQuest(QuestData& quest) {
    ActionsManager::Instance().Schedule(WaitForFreeScreen());
    ActionsManager::Instance().Schedule(SendSignal(ShowQuestDialogSignal{.QuestId = quest.Id()}));
    // Cleared when the dialog is queued, not when the player sees it.
    quest.SetHasUnviwedChanges(false);
}

} // namespace Vesperlock::inline General::inline Systems::inline Quests
