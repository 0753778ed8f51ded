/*
 * Shows one prize of the wheel and hands it over when the dialog's draw picks this slot. The icon
 * and count are filled in once, on the game loaded signal, while CollectReward passes the reward
 * to the drop collection as a grant.
 */
#include "General/Presenters/UI/Roulette/RouletteDialogSlotPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Text/Label.h"
#include "Engine/UI/Image.h"
#include "General/Data/Collections/DropCollection.h"
#include "General/Data/Collections/ItemsCollection.h"
#include "General/Data/Reward/RewardData.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/SignalsManager.h"

namespace Vesperlock::inline General::inline Presenters::inline UI {

void RouletteDialogSlotPresenter::Describe(Engine::Schema<RouletteDialogSlotPresenter>& schema) {
    using Self = RouletteDialogSlotPresenter;
    schema.Field("iconImage", &Self::_iconImage);
    schema.Field("countLabel", &Self::_countLabel);
    schema.Field("reward", &Self::_reward);
    // DrawSlot compares this with a random number from 0 to 1, so 0 never wins and larger values
    // would gain nothing over 1.
    schema.Field("dropChance", &Self::_dropChance).Range(0, 1);
}

void RouletteDialogSlotPresenter::CollectReward() const {
    DropCollection::Instance().Grant(*_reward, "Roulette rotation reward");
}

void RouletteDialogSlotPresenter::OnWake() {
    SignalsManager::Instance().AddListener<GameLoadedSignal, &RouletteDialogSlotPresenter::OnGameLoaded>(this);
}

void RouletteDialogSlotPresenter::OnGameLoaded() const {
    _iconImage->SetSprite(ItemsCollection::Instance().Require(_reward->ItemId()).Icon());
    _countLabel->SetText(fmt::format("x{}", _reward->Count()));
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI
