/*
 * Ties a derived tutorial to one quest: content supplies the quest id, the derived constructor the
 * state that triggers it. Between OnEnable and OnDisable each quest announcement is checked, and a
 * match starts the derived Instructions as a routine.
 */
#include "General/Systems/Tutorials/QuestTutorialSystem.h"

#include "Engine/Content/Schema.h"
#include "General/Data/Collections/QuestsCollection.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/SignalsManager.h"

namespace Vesperlock::inline General::inline Systems::inline Tutorials {

void QuestTutorialSystem::Describe(Engine::Schema<QuestTutorialSystem>& schema) {
    schema.Id<QuestData>("questId", &QuestTutorialSystem::_questId);
}

void QuestTutorialSystem::OnEnable() {
    SignalsManager::Instance().AddListener<&QuestTutorialSystem::OnQuestStateChanged>(this);
}

void QuestTutorialSystem::OnDisable() {
    SignalsManager::Instance().RemoveListener<&QuestTutorialSystem::OnQuestStateChanged>(this);
}

void QuestTutorialSystem::OnQuestStateChanged(const QuestStateChangedSignal& signal) {
    // The signal only says which quest changed; its state is looked up in the collection.
    if (signal.QuestId == _questId && QuestsCollection::Instance().Require(_questId).State() == _trigger) {
        StartRoutine(Instructions());
    }
}

} // namespace Vesperlock::inline General::inline Systems::inline Tutorials
