/*
 * Listens for quest state changes and presents a quest that is completed and still has unseen
 * changes. The state is read from the quest itself, as the signal is used only for its id.
 */
#include "General/Systems/Quests/CompleteQuestSystem.h"

#include "General/Data/Collections/QuestsCollection.h"
#include "General/Signals/SignalsManager.h"
#include "General/Systems/Quests/QuestNews.h"

namespace Vesperlock::inline General::inline Systems::inline Quests {

void CompleteQuestSystem::OnEnable() {
    SignalsManager::Instance().AddListener<&CompleteQuestSystem::OnActivateQuest>(this);
}

void CompleteQuestSystem::OnDisable() {
    SignalsManager::Instance().RemoveListener<&CompleteQuestSystem::OnActivateQuest>(this);
}

void CompleteQuestSystem::OnActivateQuest(const QuestStateChangedSignal& signal) {
    QuestData& quest = QuestsCollection::Instance().Require(signal.QuestId);
    // `PresentQuest` clears the unseen mark, so a repeated signal queues no second dialog.
    if (quest.State() == QuestState::Completed && quest.HasUnviwedChanges()) {
        PresentQuest(quest);
    }
}

} // namespace Vesperlock::inline General::inline Systems::inline Quests
