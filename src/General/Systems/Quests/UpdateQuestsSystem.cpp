/*
 * Moves quests on in two places: from `Idle` to `Intro`, and from `Accepted` to `Completed`. Item
 * and building changes only set a flag, and the late update answers any number of them with a
 * single pass. The steps in between are not taken here.
 */
#include "General/Systems/Quests/UpdateQuestsSystem.h"

#include "General/Data/Collections/QuestsCollection.h"
#include "General/Extensions/ListExtensions.h"
#include "General/Extensions/RequirementsExtensions.h"
#include "General/Signals/EconomySignals.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/SignalsManager.h"

namespace Vesperlock::inline General::inline Systems::inline Quests {
namespace {

// A quest without a requirement list is never moved on by this system; a missing list does not
// count as met.
void MoveOnIfMet(QuestData& quest, const std::optional<RequirementList>& requirements, QuestState next) {
    if (requirements && RequirementsExtensions::IsSatisfied(*requirements)) {
        quest.SetState(next);
        quest.SetHasUnviwedChanges(true);
    }
}

} // namespace

void UpdateQuestsSystem::OnEnable() {
    SignalsManager::Instance().AddListener<GameLoadedSignal, &UpdateQuestsSystem::OnGameLoaded>(this);
}

void UpdateQuestsSystem::OnDisable() {
    SignalsManager::Instance().RemoveListener<GameLoadedSignal, &UpdateQuestsSystem::OnGameLoaded>(this);
}

void UpdateQuestsSystem::OnLateUpdate() {
    // The flag is cleared before the pass, so a change that the pass itself causes sets it again
    // and gets a pass in the next frame.
    if (std::exchange(_updateRequired, false)) {
        Execute();
    }
}

void UpdateQuestsSystem::OnGameLoaded() {
    // Listening starts only now, so changes during loading cause no passes; the flag set below
    // makes up for them with one full pass.
    SignalsManager::Instance().AddListener<ItemStateChangedSignal, &UpdateQuestsSystem::OnItemStateChanged>(this);
    SignalsManager::Instance().AddListener<BuildingStateChangedSignal, &UpdateQuestsSystem::OnBuildingStateChanged>(
        this);
    _updateRequired = true;
}

void UpdateQuestsSystem::Execute() {
    QuestsCollection::Instance().GetQuestsForUpdate(_questsList);
    // Accepted quests first: one that completes can open its successor in the same pass.
    ListExtensions::Sort(_questsList, [](const QuestData* a, const QuestData* b) { return a->State() > b->State(); });
    for (QuestData* quest : _questsList) {
        // The state is read when the loop reaches the quest, and each quest takes at most one step
        // in a pass.
        if (quest->State() == QuestState::Idle) {
            MoveOnIfMet(*quest, quest->ActivateRequirements(), QuestState::Intro);
        } else if (quest->State() == QuestState::Accepted) {
            MoveOnIfMet(*quest, quest->CompleteRequirements(), QuestState::Completed);
        }
    }
}

} // namespace Vesperlock::inline General::inline Systems::inline Quests
