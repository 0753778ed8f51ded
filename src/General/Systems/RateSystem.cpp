/*
 * Watches one configured quest and asks for the rating dialog when a change leaves it in the
 * configured state. The request waits in a routine of its own until `WaitForTurnOnScreen` lets it
 * through.
 */
#include "General/Systems/RateSystem.h"

#include "Engine/Content/Schema.h"
#include "General/Data/Collections/QuestsCollection.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"
#include "General/WaitInstructions/WaitForTurnOnScreen.h"

namespace Vesperlock::inline General::inline Systems {

void RateSystem::Describe(Engine::Schema<RateSystem>& schema) {
    schema.Id<QuestData>("questId", &RateSystem::_questId);
    schema.Field("requiredState", &RateSystem::_requiredState).Required();
}

void RateSystem::OnEnable() {
    SignalsManager::Instance().AddListener<&RateSystem::OnQuestStateChanged>(this);
}

void RateSystem::OnDisable() {
    SignalsManager::Instance().RemoveListener<&RateSystem::OnQuestStateChanged>(this);
}

void RateSystem::OnQuestStateChanged(const QuestStateChangedSignal& signal) {
    // The id is compared first, so changes of other quests cost no lookup. The signal is used only
    // for its id; the state comes from the quest.
    if (signal.QuestId == _questId && QuestsCollection::Instance().Require(_questId).State() == _requiredState) {
        StartRoutine(Instructions());
    }
}

Routine RateSystem::Instructions() {
    // Nothing is checked again after the wait, so the dialog follows even if the quest has moved
    // on meanwhile.
    co_await WaitForTurnOnScreen();
    SignalsManager::Instance().Send(ShowRateDialogSignal{});
}

} // namespace Vesperlock::inline General::inline Systems
