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
    /// The cooldown since the last claim has run out, as of the time the dialog last read the clock.
    bool CanClaim() const;

private:
    void OnWake() override;
    void OnShowDailyBonusDialog() { Show(); }
    void OnLateUpdate() override;
    void Refresh() const;
    int Cooldown() const;

    std::vector<Engine::Handle<DailyBonusPresenter>> _DailyBonuses;
    Engine::Handle<Engine::Label> _TimeLeftLabel;
    Engine::Handle<Engine::SceneObject> _claimLabel;
    Engine::Handle<Engine::SceneObject> _timeLeftLabelObject;
    Engine::Handle<Engine::Button> _ClaimButton;

    /// In the seconds of `DailyRewardSystem::UnixTimeNow`.
    int _LastClaimTime = 0;
    int _CurrentTime = 0;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs
