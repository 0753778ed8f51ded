/*
 * Carries a quest through its states and keeps the state and the news flag in a saved row.
 * `Confirm` picks its step from the current state and makes changes through `SetState`, which
 * stores, announces and then saves. `LoadDynamicData` must have bound the row before any of these
 * are used.
 */
#include "General/Data/QuestData.h"

#include "Engine/Content/Schema.h"
#include "Engine/Render/Sprite.h"
#include "General/Data/ActorData.h"
#include "General/Data/Collections/DropCollection.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/SignalsManager.h"

namespace Vesperlock::inline General::inline Data {

void QuestData::Describe(Engine::Schema<QuestData>& schema) {
    schema.Base<BaseData>();
    schema.Term("name", &QuestData::_name);
    schema.Term("introMessage", &QuestData::_introMessage);
    schema.Term("completeMessage", &QuestData::_completeMessage);
    schema.Id<ActorData>("actorId", &QuestData::_actorId);
    schema.Field("icon", &QuestData::_icon);
    schema.Field("activateRequirements", &QuestData::_activateRequirements);
    schema.Field("completeRequirements", &QuestData::_completeRequirements);
    schema.Field("reward", &QuestData::_reward);
    schema.Field("introAction", &QuestData::_introAction);
    schema.Field("hint", &QuestData::_hint);
}

void QuestData::SetState(QuestState state) {
    _dynamicData->State = static_cast<int>(state);
    // Sent after the row has changed, so a receiver that looks up the quest reads the new state.
    SignalsManager::Instance().Send(QuestStateChangedSignal{.QuestId = Id()});
    _dynamicData.Save();
}

void QuestData::SetHasUnviwedChanges(bool hasChanges) {
    _dynamicData->HasChanges = hasChanges ? 1 : 0;
    SignalsManager::Instance().Send(QuestStateChangedSignal{.QuestId = Id()});
    _dynamicData.Save();
}

void QuestData::Confirm() {
    if (State() == QuestState::Active) {
        SetState(QuestState::Accepted);
    }
    // Not an `else`: a quest accepted just above also runs its hint in the same call. Confirming
    // it again only repeats the hint.
    if (State() == QuestState::Accepted) {
        _hint->ExecuteActions();
    } else if (State() == QuestState::Completed) {
        // Closed before the reward is granted, so another `Confirm` finds no completed quest and
        // grants nothing more.
        SetState(QuestState::Closed);
        DropCollection::Instance().Grant(_reward, "Quest completion reward: " + _name);
    }
}

void QuestData::LoadDynamicData() {
    _dynamicData.Bind({.Id = Id()});
}

} // namespace Vesperlock::inline General::inline Data
