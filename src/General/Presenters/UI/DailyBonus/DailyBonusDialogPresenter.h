#pragma once

#include "General/Presenters/UI/Dialogs/DialogPresenter.h"

namespace Vesperlock::Engine {
class Button;
class Label;
} // namespace Vesperlock::Engine

namespace Vesperlock::inline General::inline Presenters::inline UI {
class DailyBonusPresenter;
}

namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs {

/// A week of gifts, one claim a day. After the last day the series starts again.
class DailyBonusDialogPresenter final : public DialogPresenter {
public:
    static void Describe(Engine::Schema<DailyBonusDialogPresenter>& schema);

    bool Show() override;
    void Claim();

private:
    void OnWake() override;
    void OnShowDailyBonusDialog() { Show(); }
    void OnLateUpdate() override;
    void Refresh() const;
    bool IsWaiting() const;
    int Cooldown() const;

    std::vector<Engine::Handle<DailyBonusPresenter>> _dailyBonuses;
    Engine::Handle<Engine::Label> _timeLeftLabel;
    Engine::Handle<Engine::SceneObject> _claimLabel;
    Engine::Handle<Engine::SceneObject> _timeLeftLabelObject;
    Engine::Handle<Engine::Button> _claimButton;

    /// In the seconds of `DailyRewardSystem::UnixTimeNow`.
    int _lastClaimTime = 0;
    int _currentTime = 0;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs
