#pragma once

#include "General/Presenters/UI/Dialogs/DialogPresenter.h"

namespace Vesperlock::Engine {
class Label;
}

namespace Vesperlock::inline General::inline Data {
class QuestData;
}

namespace Vesperlock::inline General::inline Signals {
struct ProfileModifiedSignal;
}

namespace Vesperlock::inline General::inline Signals::inline UserInterface {
struct ShowQuestDialogSignal;
}

namespace Vesperlock::inline General::inline Presenters::inline UI {
class LabelPresenter;
class RewardPanelPresenter;
class UniversalRequirementsPanelPresenter;
} // namespace Vesperlock::inline General::inline Presenters::inline UI

namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs {

/// An actor's quest: what they ask, what it pays, and one button that accepts it, shows the way or collects the reward.
class QuestDialogPresenter final : public DialogPresenter {
public:
    static void Describe(Engine::Schema<QuestDialogPresenter>& schema);

    bool Show() override;
    bool Hide() override;
    void Confirm();

private:
    void OnWake() override;
    void OnShowQuestDialog(const ShowQuestDialogSignal& signal);
    void OnProfileModified(const ProfileModifiedSignal& signal);
    void ShowHint();

    Engine::Handle<LabelPresenter> _titleLabel;
    Engine::Handle<LabelPresenter> _descriptionLabel;
    Engine::Handle<LabelPresenter> _continueButtonLabel;
    Engine::Handle<Engine::Label> _hintLabel;
    Engine::Handle<UniversalRequirementsPanelPresenter> _requirementsPanelPresenter;
    Engine::Handle<RewardPanelPresenter> _rewardPanelPresenter;
    std::string _confirmTerm;
    std::string _continueTerm;
    std::string _collectRewardTerm;
    QuestData* _questData = nullptr;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs
