#pragma once

#include "General/Data/Reward/RewardData.h"
#include "General/Presenters/Presenter.h"

namespace Vesperlock::Engine {
class Image;
class Label;
} // namespace Vesperlock::Engine

// The days of the daily bonus. Whether a day is claimed is kept in a preference of its own.
namespace Vesperlock::inline General::inline Presenters::inline UI {

/// One gift of a day.
class DailyBonusRewardPresenter final : public Presenter<> {
public:
    static void Describe(Engine::Schema<DailyBonusRewardPresenter>& schema);

    /// Leaves everything as it was for a reward whose item does not exist.
    void RefreshUI(const RewardData* reward) const;

private:
    Engine::Handle<Engine::Image> _IconImage;
    Engine::Handle<Engine::Label> _CountLabel;
};

/// One day of the series, with its gifts and a mark once it is claimed.
class DailyBonusPresenter final : public Presenter<> {
public:
    static void Describe(Engine::Schema<DailyBonusPresenter>& schema);

    bool IsClaimed() const;
    void RefreshUI() const;
    /// Grants the day's gifts, unless they were claimed already.
    void Claim() const;
    void Reset() const;

private:
    void OnEnable() override { RefreshUI(); }
    std::string ClaimedKey() const;

    std::string _dayTranslationKey;
    int _Day = 0;
    Engine::Handle<Engine::Label> _DayLabel;
    Engine::Handle<Engine::SceneObject> _claimedMark;
    RewardList _Rewards;
    std::vector<Engine::Handle<DailyBonusRewardPresenter>> _RewardsPresenters;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI
