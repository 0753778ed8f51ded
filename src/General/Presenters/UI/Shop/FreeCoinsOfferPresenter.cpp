/*
 * Grants a configured reward when the scene calls the OnReward action. The grant is silent and
 * carries a fixed text as its reason.
 */
#include "General/Presenters/UI/Shop/FreeCoinsOfferPresenter.h"

#include "Engine/Content/Schema.h"
#include "General/Data/Collections/DropCollection.h"
#include "General/Data/Reward/RewardData.h"

namespace Vesperlock::inline General::inline Presenters::inline UI {

void FreeCoinsOfferPresenter::Describe(Engine::Schema<FreeCoinsOfferPresenter>& schema) {
    // The reward may be left out in the content; the pointer then stays null and OnReward grants
    // nothing.
    schema.Field("reward", &FreeCoinsOfferPresenter::_reward).Optional();
    schema.Action("OnReward", &FreeCoinsOfferPresenter::OnReward);
}

void FreeCoinsOfferPresenter::OnReward() const {
    if (_reward != nullptr) {
        DropCollection::Instance().Grant(*_reward, "Received upon watch rewarded ads: Free coins offer",
                                         Delivery::Silent);
    }
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI
