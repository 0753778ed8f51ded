/*
 * Shows one quest at a time and lets a single button act on it. A signal gives the quest's id; the
 * quest's state then picks the message and the button's text, and its requirements and rewards
 * fill the two panels. _questData keeps the quest after the dialog closes, since Hide needs its
 * actor and a change of language needs its hint. Confirm leaves it to the quest to decide what the
 * press means.
 */
#include "General/Presenters/UI/Dialogs/QuestDialogPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Text/Label.h"
#include "General/Data/Collections/QuestsCollection.h"
#include "General/Presenters/UI/Elements/ElementPanels.h"
#include "General/Presenters/UI/Widgets/TranslatedLabels.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/SceneSignals.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"

namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs {

void QuestDialogPresenter::Describe(Engine::Schema<QuestDialogPresenter>& schema) {
    using Self = QuestDialogPresenter;
    schema.Base<DialogPresenter>();
    schema.Field("titleLabel", &Self::_titleLabel);
    schema.Field("descriptionLabel", &Self::_descriptionLabel);
    schema.Field("continueButtonLabel", &Self::_continueButtonLabel);
    schema.Field("hintLabel", &Self::_hintLabel);
    schema.Field("requirementsPanelPresenter", &Self::_requirementsPanelPresenter);
    schema.Field("rewardPanelPresenter", &Self::_rewardPanelPresenter);
    schema.Term("confirmTerm", &Self::_confirmTerm);
    schema.Term("continueTerm", &Self::_continueTerm);
    schema.Term("collectRewardTerm", &Self::_collectRewardTerm);
    schema.Action("Confirm", &Self::Confirm);
}

void QuestDialogPresenter::OnWake() {
    DialogPresenter::OnWake();
    _requirementsPanelPresenter->Initialize();
    _rewardPanelPresenter->Initialize();
    auto& bus = SignalsManager::Instance();
    bus.AddListener<&QuestDialogPresenter::OnShowQuestDialog>(this);
    bus.AddListener<&QuestDialogPresenter::OnProfileModified>(this);
}

void QuestDialogPresenter::OnShowQuestDialog(const ShowQuestDialogSignal& signal) {
    QuestData* quest = QuestsCollection::Instance().GetQuestById(signal.QuestId);
    // An unknown id changes nothing: the quest shown before stays current and the dialog is not
    // opened.
    if (quest == nullptr) {
        return;
    }
    // Set only once the quest is known to exist, and before ShowHint and Show, which both read it.
    _questData = quest;
    _titleLabel->SetTranslationTerm(quest->Name());
    ShowHint();

    // Stays null for a state without a case below; the button then keeps its earlier text, and the
    // description gets an empty term.
    const std::string* buttonTerm = nullptr;
    std::string messageTerm;
    switch (quest->State()) {
    case QuestState::Completed:
        messageTerm = quest->CompleteMessage();
        buttonTerm = &_collectRewardTerm;
        break;
    // Accepted and Active quests share the intro message and differ only in the button's text; a
    // Completed one has a message of its own.
    case QuestState::Accepted:
        messageTerm = quest->IntroMessage();
        buttonTerm = &_continueTerm;
        break;
    case QuestState::Active:
        messageTerm = quest->IntroMessage();
        buttonTerm = &_confirmTerm;
        break;
    default:
        break;
    }
    _descriptionLabel->SetTranslationTerm(messageTerm);
    if (buttonTerm != nullptr) {
        _continueButtonLabel->SetTranslationTerm(*buttonTerm);
    }

    _rewardPanelPresenter->Reset();
    _requirementsPanelPresenter->Reset();
    // A quest may have no completion requirements; the empty list then stands in and no rows are
    // added. value_or returns a list by value, which the range loop keeps alive until it ends.
    for (const RequirementData* requirement : quest->CompleteRequirements().value_or(RequirementList())) {
        _requirementsPanelPresenter->AddElement(requirement, false);
    }
    for (const RewardData* reward : quest->Reward()) {
        _rewardPanelPresenter->AddElement(reward, false);
    }
    Show();
}

// The actor is called only if the base dialog really opened, and Hide dismisses it only if the
// base dialog really closed, so refused calls send no signals.
bool QuestDialogPresenter::Show() {
    if (!DialogPresenter::Show()) {
        return false;
    }
    SignalsManager::Instance().Send(ShowActorSignal{.ActorId = _questData->ActorId()});
    return true;
}

bool QuestDialogPresenter::Hide() {
    if (!DialogPresenter::Hide()) {
        return false;
    }
    SignalsManager::Instance().Send(HideActorSignal{.ActorId = _questData->ActorId()});
    return true;
}

void QuestDialogPresenter::Confirm() {
    _questData->Confirm();
    Hide();
}

// The other texts are terms, which their labels translate again by themselves.
void QuestDialogPresenter::OnProfileModified(const ProfileModifiedSignal& signal) {
    // The listener is added on waking, before any quest has been shown, so _questData may still be
    // null here.
    if (signal.LanguageChanged && _questData != nullptr) {
        ShowHint();
    }
}

// The hint is finished text rather than a term, so it goes into a plain label and has to be set
// again when the language changes.
void QuestDialogPresenter::ShowHint() {
    _hintLabel->SetText(_questData->Hint()->GetDescription());
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs
