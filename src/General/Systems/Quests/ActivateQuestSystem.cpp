/*
 * Answers `ActivateQuestSignal` by moving a quest on from its intro, if it is still there, and
 * then presenting it. The quest id must exist in the collection, as it is looked up with
 * `Require`.
 */
#include "General/Systems/Quests/ActivateQuestSystem.h"

#include "General/Data/Collections/QuestsCollection.h"
#include "General/Signals/SignalsManager.h"
#include "General/Systems/Quests/QuestNews.h"

namespace Vesperlock::inline General::inline Systems::inline Quests {

void ActivateQuestSystem::OnEnable() {
    SignalsManager::Instance().AddListener<&ActivateQuestSystem::OnActivateQuest>(this);
}

void ActivateQuestSystem::OnDisable() {
    SignalsManager::Instance().RemoveListener<&ActivateQuestSystem::OnActivateQuest>(this);
}

void ActivateQuestSystem::OnActivateQuest(const ActivateQuestSignal& signal) {
    QuestData& quest = QuestsCollection::Instance().Require(signal.QuestId);
    // A quest in any other state keeps it and skips the intro actions, so opening it again only
    // queues its dialog.
    if (quest.State() == QuestState::Intro) {
        quest.SetState(QuestState::Active);
        for (const ActionData* action : quest.IntroAction()) {
            action->Schedule();
        }
    }
    PresentQuest(quest);
}

} // namespace Vesperlock::inline General::inline Systems::inline Quests
