#include "General/Data/Actions/DialogActions.h"

#include "Engine/Content/Schema.h"
#include "Engine/Render/Sprite.h"
#include "General/Data/ActorData.h"
#include "General/Data/CategoryData.h"
#include "General/Data/QuestData.h"
#include "General/Managers/ActionsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"
#include "General/WaitInstructions/SendSignal.h"

namespace Vesperlock::inline General::inline Data::inline Actions {

void ShowMonologueActionData::Describe(Engine::Schema<ShowMonologueActionData>& schema) {
    schema.Term("message", &ShowMonologueActionData::_message);
    schema.Id<ActorData>("actorId", &ShowMonologueActionData::_actorId);
}

void ShowMonologueActionData::Schedule() const {
    ActionsManager::Instance().Schedule(
        SendSignal(ShowMonologueDialogSignal{.MessageTranslationTerm = _message, .ActorId = _actorId}));
}

void ShowNotificationActionData::Describe(Engine::Schema<ShowNotificationActionData>& schema) {
    schema.Field("icon", &ShowNotificationActionData::_icon).Optional();
    schema.Field("message", &ShowNotificationActionData::_message);
    schema.Field("isGlad", &ShowNotificationActionData::_isGlad);
}

void ShowNotificationActionData::Schedule() const {
    ActionsManager::Instance().Schedule(
        SendSignal(ShowNotificationDialogSignal{.Icon = _icon, .Message = _message, .IsGlad = _isGlad}));
}

void ShowQuestInfoActionData::Describe(Engine::Schema<ShowQuestInfoActionData>& schema) {
    schema.Id<QuestData>("questId", &ShowQuestInfoActionData::_questId);
}

void ShowQuestInfoActionData::Schedule() const {
    ActionsManager::Instance().Schedule(SendSignal(ShowQuestDialogSignal{.QuestId = _questId}));
}

void ShowRateActionData::Schedule() const {
    ActionsManager::Instance().Schedule(SendSignal(ShowRateDialogSignal{}));
}

void ShowRouletteActionData::Schedule() const {
    ActionsManager::Instance().Schedule(SendSignal(ShowRouletteDialogSignal{}));
}

void ShowStoreActionData::Describe(Engine::Schema<ShowStoreActionData>& schema) {
    schema.Id<CategoryData>("filterCategoryId", &ShowStoreActionData::_filterCategoryId);
}

void ShowStoreActionData::Schedule() const {
    ActionsManager::Instance().Schedule(SendSignal(ShowStoreDialogSignal{.FilterCategoryId = _filterCategoryId}));
}

} // namespace Vesperlock::inline General::inline Data::inline Actions
