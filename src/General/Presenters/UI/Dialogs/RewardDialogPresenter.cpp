/*
 * Fills a panel with the rewards held in a set. The panel is initialized on waking, ahead of any
 * filling.
 */
#include "General/Presenters/UI/Dialogs/RewardDialogPresenter.h"

#include "Engine/Content/Schema.h"
#include "General/Presenters/UI/Elements/ElementPanels.h"

namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs {

void RewardDialogPresenter::Describe(Engine::Schema<RewardDialogPresenter>& schema) {
    schema.Base<DialogPresenter>();
    schema.Field("rewardPanelPresenter", &RewardDialogPresenter::_rewardPanelPresenter);
    schema.Action("CollectReward", &RewardDialogPresenter::CollectReward);
}

void RewardDialogPresenter::OnWake() {
    _rewardPanelPresenter->Initialize();
}

void RewardDialogPresenter::ShowReward() {
    // With no rewards the panel keeps what it had; otherwise it is reset first, so rows of an
    // earlier filling do not remain.
    if (_rewards.Count() == 0) {
        return;
    }
    _rewardPanelPresenter->Reset();
    for (const RewardData* reward : _rewards) {
        _rewardPanelPresenter->AddElement(reward, false);
    }
    _isProcessing = false;
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs
