/*
 * Keeps three labels equal to the fight's values, once on enabling and again after every change
 * signal. The text is read from the session data, while the signal's deltas only decide which
 * label jolts.
 */
#include "MonsterFight/Presenters/MonsterFightStatsPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Text/Label.h"
#include "Engine/Tween/Tweens.h"
#include "General/Signals/SignalsManager.h"
#include "MonsterFight/Data/MonsterFightSessionData.h"
#include "MonsterFight/Signals/MonsterFightStatsChangedSignal.h"

#include <fmt/format.h>

namespace Vesperlock::MonsterFight::inline Presenters {
namespace {

constexpr float PunchSeconds = 0.3F;
constexpr int PunchVibrato = 2;

// A delta of 0 means the label's value did not change, so it stays still.
void Punch(Engine::Label& label, int delta) {
    if (delta == 0) {
        return;
    }
    // Finishing a punch still under way keeps two of them from pulling at the same scale when
    // changes come less than 0.3 seconds apart.
    Tweens::Complete(label.Transform());
    Tweens::PunchScale(label.Transform(), {1, 1, 1}, PunchSeconds, PunchVibrato, 1);
}

} // namespace

void MonsterFightStatsPresenter::Describe(Engine::Schema<MonsterFightStatsPresenter>& schema) {
    using Self = MonsterFightStatsPresenter;
    schema.Field("healthLabel", &Self::_healthLabel);
    schema.Field("shieldLabel", &Self::_shieldLabel);
    schema.Field("playerHealthLabel", &Self::_playerHealthLabel);
}

void MonsterFightStatsPresenter::OnEnable() {
    SignalsManager::Instance().AddListener<&MonsterFightStatsPresenter::OnStatsChanged>(this);
    // Values written before this presenter was enabled sent their signals unheard, so the first
    // text cannot wait for one.
    ShowValues();
}

void MonsterFightStatsPresenter::OnDisable() {
    SignalsManager::Instance().RemoveListener<&MonsterFightStatsPresenter::OnStatsChanged>(this);
}

void MonsterFightStatsPresenter::OnStatsChanged(const MonsterFightStatsChangedSignal& signal) const {
    // When the player drops from 5 to 4, all three texts are written again, but only
    // DeltaPlayerHealth is -1, so only that label jolts.
    ShowValues();
    Punch(*_healthLabel, signal.DeltaHealth);
    Punch(*_shieldLabel, signal.DeltaShield);
    Punch(*_playerHealthLabel, signal.DeltaPlayerHealth);
}

void MonsterFightStatsPresenter::ShowValues() const {
    const MonsterFightSessionData& fight = MonsterFightSessionData::Current();
    _healthLabel->SetText(fmt::format("{0}", fight.MonsterHealth()));
    _shieldLabel->SetText(fmt::format("{0}", fight.MonsterShield()));
    _playerHealthLabel->SetText(fmt::format("{0}", fight.PlayerHealth()));
}

} // namespace Vesperlock::MonsterFight::inline Presenters
