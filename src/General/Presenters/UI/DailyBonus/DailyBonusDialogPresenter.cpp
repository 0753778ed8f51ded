/*
 * Shows the days of the bonus, claims the first one still unclaimed and counts down to the next
 * claim. It all turns on two cached times: that of the last claim, which is also stored in the
 * preferences, and the clock as last read. CanClaim compares them, and Refresh turns the answer
 * into the state of the button and labels, so the times must be brought up to date before Refresh
 * is called.
 */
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
    schema.Field("dailyBonuses", &Self::_DailyBonuses);
    schema.Field("timeLeftLabel", &Self::_TimeLeftLabel);
    schema.Field("claimLabel", &Self::_claimLabel);
    schema.Field("timeLeftLabelObject", &Self::_timeLeftLabelObject);
    schema.Field("claimButton", &Self::_ClaimButton);
    schema.Action("Claim", &Self::Claim);
}

bool DailyBonusDialogPresenter::Show() {
    _LastClaimTime = Engine::Preferences::Current().GetInt(DailyRewardSystem::LastClaimTimeKey);
    _CurrentTime = DailyRewardSystem::UnixTimeNow();
    // The series starts again on opening, not at the last claim, so the marks of a finished series
    // last until the dialog is next shown.
    if (std::ranges::all_of(_DailyBonuses, [](const auto& day) { return day->IsClaimed(); })) {
        for (const auto& day : _DailyBonuses) {
            day->Reset();
            day->RefreshUI();
        }
    }
    Refresh();
    return DialogPresenter::Show();
}

void DailyBonusDialogPresenter::Claim() {
    if (!CanClaim()) {
        return;
    }
    // Days are taken in the order of the list, whatever their numbers.
    const auto unclaimed = std::ranges::find_if(_DailyBonuses, [](const auto& day) { return !day->IsClaimed(); });
    if (unclaimed == _DailyBonuses.end()) {
        return;
    }
    (*unclaimed)->Claim();
    // With both times equal, CanClaim turns false for any positive cooldown, so the Refresh below
    // disables the button.
    _LastClaimTime = _CurrentTime = DailyRewardSystem::UnixTimeNow();
    Engine::Preferences::Current().SetInt(DailyRewardSystem::LastClaimTimeKey, _LastClaimTime);
    Refresh();
    Hide();
}

void DailyBonusDialogPresenter::OnWake() {
    DialogPresenter::OnWake();
    SignalsManager::Instance()
        .AddListener<ShowDailyBonusDialogSignal, &DailyBonusDialogPresenter::OnShowDailyBonusDialog>(this);
}

void DailyBonusDialogPresenter::OnLateUpdate() {
    // Once a claim is possible the clock is no longer read here, and the labels stay as Refresh
    // left them.
    if (!Visible() || CanClaim()) {
        return;
    }
    _CurrentTime = DailyRewardSystem::UnixTimeNow();
    const int remaining = _LastClaimTime + Cooldown() - _CurrentTime;
    // The clock has just been read, so CanClaim is now true and Refresh swaps the countdown for
    // the claim label.
    if (remaining <= 0) {
        Refresh();
        return;
    }
    // With a last claim at 1000, a cooldown of 86400 and the clock at 80000, 7400 seconds remain,
    // shown as 02:03:20.
    _TimeLeftLabel->SetText(fmt::format("{:02}:{:02}:{:02}", remaining / 3600, remaining % 3600 / 60, remaining % 60));
}

void DailyBonusDialogPresenter::Refresh() const {
    const bool isWaiting = !CanClaim();
    _claimLabel->SetActive(!isWaiting);
    _timeLeftLabelObject->SetActive(isWaiting);
    _ClaimButton->SetInteractable(!isWaiting);
    for (const auto& day : _DailyBonuses) {
        day->RefreshUI();
    }
}

bool DailyBonusDialogPresenter::CanClaim() const {
    return _CurrentTime >= _LastClaimTime + Cooldown();
}

int DailyBonusDialogPresenter::Cooldown() const {
    return GeneralConfig::Current().DailyBonusClaimCooldown();
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs
