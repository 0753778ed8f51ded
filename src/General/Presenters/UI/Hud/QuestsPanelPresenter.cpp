/*
 * Keeps the list of quests under way in step with their states. Enabling rebuilds the list from
 * the whole collection, after which QuestStateChangedSignal adds or removes single entries.
 * _addedDataSet mirrors what the base panel shows, so every path that adds or removes must touch
 * both.
 */
#include "General/Presenters/UI/Hud/QuestsPanelPresenter.h"

#include "General/Data/Collections/QuestsCollection.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/SignalsManager.h"

namespace Vesperlock::inline General::inline Presenters::inline UI {

void QuestsPanelPresenter::Describe(Engine::Schema<QuestsPanelPresenter>& schema) {
    schema.Base<ElementsPanelPresenter>();
    schema.Action("ScrollUp", &QuestsPanelPresenter::ScrollUp);
    schema.Action("ScrollDown", &QuestsPanelPresenter::ScrollDown);
}

void QuestsPanelPresenter::RemoveElement(QuestData* data) {
    // A quest left in the set would be refused by AddElementWithCheck if it had to be shown again.
    _addedDataSet.Remove(data);
    ElementsPanelPresenter::RemoveElement(data);
}

void QuestsPanelPresenter::Reset() {
    _addedDataSet.Clear();
    ElementsPanelPresenter::Reset();
}

void QuestsPanelPresenter::OnWake() {
    Initialize();
}

void QuestsPanelPresenter::OnEnable() {
    ElementsPanelPresenter::OnEnable();
    Reset();
    SignalsManager::Instance().AddListener<&QuestsPanelPresenter::OnQuestStateChanged>(this);
    QuestsCollection::Instance().GetQuests(_quests);
    for (QuestData* quest : _quests) {
        // Compares the order of the enumerators, both ends included: a state inserted between
        // Intro and Completed would be listed too.
        if (quest->State() >= QuestState::Intro && quest->State() <= QuestState::Completed) {
            AddElementWithCheck(quest);
        }
    }
}

void QuestsPanelPresenter::OnDisable() {
    Reset();
    SignalsManager::Instance().RemoveListener<&QuestsPanelPresenter::OnQuestStateChanged>(this);
}

void QuestsPanelPresenter::OnQuestStateChanged(const QuestStateChangedSignal& signal) {
    QuestData* quest = QuestsCollection::Instance().GetQuestById(signal.QuestId);
    if (quest == nullptr) {
        return;
    }
    // Only entering Intro and Closed alters the list; a change to another state leaves the entry
    // standing, and the entry refreshes its own mark.
    if (quest->State() == QuestState::Closed) {
        RemoveElement(quest);
    } else if (quest->State() == QuestState::Intro) {
        AddElementWithCheck(quest);
    }
}

void QuestsPanelPresenter::AddElementWithCheck(QuestData* quest) {
    // A quest announced in Intro a second time, or already added by OnEnable, gets no second
    // entry.
    if (_addedDataSet.Contains(quest)) {
        return;
    }
    _addedDataSet.Add(quest);
    AddElement(quest, true);
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI
