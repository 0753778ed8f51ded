#include "General/Presenters/UI/DailyBonus/DailyBonusPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Text/Label.h"
#include "Engine/UI/Image.h"
#include "General/Data/Collections/DropCollection.h"
#include "General/Data/Collections/ItemsCollection.h"

namespace Vesperlock::inline General::inline Presenters::inline UI {

void DailyBonusRewardPresenter::Describe(Engine::Schema<DailyBonusRewardPresenter>& schema) {
    schema.Field("iconImage", &DailyBonusRewardPresenter::_iconImage);
    schema.Field("countLabel", &DailyBonusRewardPresenter::_countLabel);
}

void DailyBonusRewardPresenter::RefreshUI(const RewardData* reward) const {
    const ItemData* item = reward != nullptr ? ItemsCollection::Instance().GetItemById(reward->ItemId()) : nullptr;
    if (item != nullptr) {
        _iconImage->SetSprite(item->Icon());
        _countLabel->SetText(std::to_string(reward->Count()));
    }
}

void DailyBonusPresenter::Describe(Engine::Schema<DailyBonusPresenter>& schema) {
    using Self = DailyBonusPresenter;
    schema.Term("dayTranslationKey", &Self::_dayTranslationKey);
    schema.Field("day", &Self::_day).AtLeast(1);
    schema.Field("dayLabel", &Self::_dayLabel);
    schema.Field("claimedMark", &Self::_claimedMark);
    schema.Field("rewards", &Self::_rewards);
    schema.Field("rewardsPresenters", &Self::_rewardsPresenters);
    schema.Expect("as many rewardsPresenters as rewards",
                  [](const Self& self) { return self._rewards.size() == self._rewardsPresenters.size(); });
}

bool DailyBonusPresenter::IsClaimed() const {
    return Engine::Preferences::Current().GetInt(ClaimedKey()) != 0;
}

void DailyBonusPresenter::RefreshUI() const {
    if (_rewards.size() != _rewardsPresenters.size()) {
        throw Engine::Error("Rewards count not the same as its presenters count!");
    }
    for (size_t i = 0; i < _rewards.size(); ++i) {
        _rewardsPresenters[i]->RefreshUI(_rewards[i]);
    }
    _claimedMark->SetActive(IsClaimed());
    _dayLabel->SetText(fmt::format("{} {}", Engine::Localization::Translate(_dayTranslationKey), _day));
}

void DailyBonusPresenter::Claim() const {
    if (IsClaimed()) {
        return;
    }
    DropCollection::Instance().Grant(_rewards, fmt::format("Received as daily bonus, day {}", _day), Delivery::Silent);
    Engine::Preferences::Current().SetInt(ClaimedKey(), 1);
    RefreshUI();
}

void DailyBonusPresenter::Reset() const {
    Engine::Preferences::Current().SetInt(ClaimedKey(), 0);
}

std::string DailyBonusPresenter::ClaimedKey() const {
    return fmt::format("DailyBonus.Day{}.Claimed", _day);
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI
