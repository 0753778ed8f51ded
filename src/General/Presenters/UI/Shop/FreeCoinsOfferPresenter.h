#pragma once

#include "General/Presenters/Presenter.h"

namespace Vesperlock::inline General::inline Data {
class RewardData;
}

namespace Vesperlock::inline General::inline Presenters::inline UI {

/// Coins for watching a rewarded video; the scene binds the video's completion to `OnReward`.
class FreeCoinsOfferPresenter final : public Presenter<> {
public:
    static void Describe(Engine::Schema<FreeCoinsOfferPresenter>& schema);

    void OnReward() const;

private:
    const RewardData* _reward = nullptr;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI
