#include "General/Presenters/UI/DailyBonus/DailyBonusDialogPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Text/Label.h"
#include "Engine/UI/Button.h"
#include "General/Config/GeneralConfig.h"
#include "General/Presenters/UI/DailyBonus/DailyBonusPresenter.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"
#include "General/Systems/DailyRewardSystem.h"

#include <algorithm>

namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs {

void DailyBonusDialogPresenter::Describe(Engine::Schema<DailyBonusDialogPresenter>& schema) {
    using Self = DailyBonusDialogPresenter;
    schema.Base<DialogPresenter>();
    schema.Field("dailyBonuses", &Self::_dailyBonuses);
    schema.Field("timeLeftLabel", &Self::_timeLeftLabel);
    schema.Field("claimLabel", &Self::_claimLabel);
    schema.Field("timeLeftLabelObject", &Self::_timeLeftLabelObject);
    schema.Field("claimButton", &Self::_claimButton);
    schema.Action("Claim", &Self::Claim);
}

bool DailyBonusDialogPresenter::Show() {
    _lastClaimTime = Engine::Preferences::Current().GetInt(DailyRewardSystem::LastClaimTimeKey);
    _currentTime = DailyRewardSystem::UnixTimeNow();
    if (std::ranges::all_of(_dailyBonuses, [](const auto& day) { return day->IsClaimed(); })) {
        for (const auto& day : _dailyBonuses) {
            day->Reset();
            day->RefreshUI();
        }
    }
    Refresh();
    return DialogPresenter::Show();
}

void DailyBonusDialogPresenter::Claim() {
    if (IsWaiting()) {
        return;
    }
    const auto unclaimed = std::ranges::find_if(_dailyBonuses, [](const auto& day) { return !day->IsClaimed(); });
    if (unclaimed == _dailyBonuses.end()) {
        return;
    }
    (*unclaimed)->Claim();
    _lastClaimTime = _currentTime = DailyRewardSystem::UnixTimeNow();
    Engine::Preferences::Current().SetInt(DailyRewardSystem::LastClaimTimeKey, _lastClaimTime);
    Refresh();
    Hide();
}

void DailyBonusDialogPresenter::OnWake() {
    DialogPresenter::OnWake();
    SignalsManager::Instance()
        .AddListener<ShowDailyBonusDialogSignal, &DailyBonusDialogPresenter::OnShowDailyBonusDialog>(this);
}

void DailyBonusDialogPresenter::OnLateUpdate() {
    if (!Visible() || !IsWaiting()) {
        return;
    }
    _currentTime = DailyRewardSystem::UnixTimeNow();
    const int remaining = _lastClaimTime + Cooldown() - _currentTime;
    if (remaining <= 0) {
        Refresh();
        return;
    }
    _timeLeftLabel->SetText(fmt::format("{:02}:{:02}:{:02}", remaining / 3600, remaining % 3600 / 60, remaining % 60));
}

void DailyBonusDialogPresenter::Refresh() const {
    const bool isWaiting = IsWaiting();
    _claimLabel->SetActive(!isWaiting);
    _timeLeftLabelObject->SetActive(isWaiting);
    _claimButton->SetInteractable(!isWaiting);
    for (const auto& day : _dailyBonuses) {
        day->RefreshUI();
    }
}

bool DailyBonusDialogPresenter::IsWaiting() const {
    return _currentTime < _lastClaimTime + Cooldown();
}

int DailyBonusDialogPresenter::Cooldown() const {
    return GeneralConfig::Current().DailyBonusClaimCooldown();
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs
