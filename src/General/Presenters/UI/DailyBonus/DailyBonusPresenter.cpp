/*
 * Draws the days of the bonus with their gifts, and records which days are claimed. That record
 * lives only in the preferences and is read afresh each time, so the presenter has no copy that
 * could fall out of step. Claim grants, records and redraws, while Reset only records and leaves
 * the redrawing to its caller.
 */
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
    schema.Field("iconImage", &DailyBonusRewardPresenter::_IconImage);
    schema.Field("countLabel", &DailyBonusRewardPresenter::_CountLabel);
}

void DailyBonusRewardPresenter::RefreshUI(const RewardData* reward) const {
    // A null reward skips the lookup and is treated like one whose item is not found.
    const ItemData* item = reward != nullptr ? ItemsCollection::Instance().GetItemById(reward->ItemId()) : nullptr;
    if (item != nullptr) {
        _IconImage->SetSprite(item->Icon());
        _CountLabel->SetText(std::to_string(reward->Count()));
    }
}

void DailyBonusPresenter::Describe(Engine::Schema<DailyBonusPresenter>& schema) {
    using Self = DailyBonusPresenter;
    schema.Term("dayTranslationKey", &Self::_dayTranslationKey);
    schema.Field("day", &Self::_Day).AtLeast(1);
    schema.Field("dayLabel", &Self::_DayLabel);
    schema.Field("claimedMark", &Self::_claimedMark);
    schema.Field("rewards", &Self::_Rewards);
    schema.Field("rewardsPresenters", &Self::_RewardsPresenters);
    // RefreshUI pairs the two lists by index and throws if their lengths differ, so the same rule
    // is stated here for the data.
    schema.Expect("as many rewardsPresenters as rewards",
                  [](const Self& self) { return self._Rewards.size() == self._RewardsPresenters.size(); });
}

bool DailyBonusPresenter::IsClaimed() const {
    return Engine::Preferences::Current().GetInt(ClaimedKey()) != 0;
}

void DailyBonusPresenter::RefreshUI() const {
    if (_Rewards.size() != _RewardsPresenters.size()) {
        throw Engine::Error("Rewards count not the same as its presenters count!");
    }
    for (size_t i = 0; i < _Rewards.size(); ++i) {
        _RewardsPresenters[i]->RefreshUI(_Rewards[i]);
    }
    _claimedMark->SetActive(IsClaimed());
    _DayLabel->SetText(fmt::format("{} {}", Engine::Localization::Translate(_dayTranslationKey), _Day));
}

void DailyBonusPresenter::Claim() const {
    if (IsClaimed()) {
        return;
    }
    // The gifts are granted before the day is marked, so an exception from Grant leaves the day
    // unclaimed.
    DropCollection::Instance().Grant(_Rewards, fmt::format("Received as daily bonus, day {}", _Day), Delivery::Silent);
    Engine::Preferences::Current().SetInt(ClaimedKey(), 1);
    RefreshUI();
}

void DailyBonusPresenter::Reset() const {
    Engine::Preferences::Current().SetInt(ClaimedKey(), 0);
}

// Day 3 gives "DailyBonus.Day3.Claimed". Changing the format would cut off claims already stored,
// and two presenters with the same _Day would share one mark.
std::string DailyBonusPresenter::ClaimedKey() const {
    return fmt::format("DailyBonus.Day{}.Claimed", _Day);
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI
