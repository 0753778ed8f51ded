#pragma once

#include "General/Data/HashSet.h"
#include "General/Presenters/UI/Dialogs/DialogPresenter.h"

namespace Vesperlock::inline General::inline Data {
class RewardData;
}

namespace Vesperlock::inline General::inline Presenters::inline UI {
class RewardPanelPresenter;
}

namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs {

/// A list of rewards. Nothing opens it and nothing gives it rewards: it listens to no signal, and its canvas stays
/// as the scene left it.
class RewardDialogPresenter final : public DialogPresenter {
public:
    static void Describe(Engine::Schema<RewardDialogPresenter>& schema);

    void ShowReward();
    void OnRewardAdded(const RewardData* /*reward*/) {}
    void CollectReward() {}

private:
    void OnWake() override;

    Engine::Handle<RewardPanelPresenter> _rewardPanelPresenter;
    HashSet<const RewardData*> _rewards;
    bool _isProcessing = false;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs
