/*
 * Presents one quest as an entry with an icon and a news mark. Enabling reads the quest from
 * Data() and starts listening for state changes, each of which refreshes the mark. A click sends
 * ActivateQuestSignal with the quest's id and leaves the reaction to its listeners.
 */
#include "General/Presenters/UI/Hud/QuestPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Image.h"
#include "General/Data/QuestData.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"

namespace Vesperlock::inline General::inline Presenters::inline UI {

void QuestPresenter::Describe(Engine::Schema<QuestPresenter>& schema) {
    schema.Field("iconImage", &QuestPresenter::_iconImage);
    schema.Field("notificationImage", &QuestPresenter::_notificationImage);
    schema.Field("wrapperTransform", &QuestPresenter::_wrapperTransform);
    schema.Action("ShowInfo", &QuestPresenter::ShowInfo);
}

void QuestPresenter::ShowInfo() const {
    // An entry that has no quest yet ignores the click.
    if (Data() != nullptr) {
        SignalsManager::Instance().Send(ActivateQuestSignal{.QuestId = Data()->Id()});
    }
}

void QuestPresenter::OnEnable() {
    // With no quest there is nothing to draw, and the listener is not added either, as
    // UpdateNotification reads Data() without a test.
    if (Data() == nullptr) {
        return;
    }
    Owner().SetName(Data()->Name());
    _wrapperTransform->SetLocalScale(1);
    UpdateNotification();
    _iconImage->SetSprite(Data()->Icon());
    SignalsManager::Instance().AddListener<&QuestPresenter::OnQuestStateChanged>(this);
}

void QuestPresenter::OnDisable() {
    _iconImage->SetSprite(nullptr);
    SignalsManager::Instance().RemoveListener<&QuestPresenter::OnQuestStateChanged>(this);
}

void QuestPresenter::OnQuestStateChanged(const QuestStateChangedSignal& signal) const {
    Engine::Log::Info("####### Quest state changed: {}", signal.QuestId);
    // The signal's id is not compared: every enabled entry hears of every quest, and rereading its
    // own quest's flag gives the right mark whichever quest changed.
    UpdateNotification();
}

void QuestPresenter::UpdateNotification() const {
    _notificationImage->Owner().SetActive(Data()->HasUnviwedChanges());
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI
