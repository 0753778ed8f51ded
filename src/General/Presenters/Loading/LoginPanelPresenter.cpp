/*
 * Leads from the loaded game into its first location. The play action and the game's loaded signal
 * both run OnPlay, which fades the panel out and, once the fade has ended, switches the panel's
 * container off and asks for the location.
 */
#include "General/Presenters/Loading/LoginPanelPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "General/Data/LocationData.h"
#include "General/Signals/AnalyticsSignal.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/Locations/LocationSignals.h"
#include "General/Signals/SignalsManager.h"

namespace Vesperlock::inline General::inline Presenters::inline UI {

namespace {

constexpr float FadeDuration = 0.3f;

} // namespace

void LoginPanelPresenter::Describe(Engine::Schema<LoginPanelPresenter>& schema) {
    schema.Id<LocationData>("locationId", &LoginPanelPresenter::_locationId);
    schema.Field("container", &LoginPanelPresenter::_container);
    schema.Field("button", &LoginPanelPresenter::_button);
    schema.Action("OnPlay", &LoginPanelPresenter::OnPlay);
}

void LoginPanelPresenter::OnWake() {
    Owner().GetComponent<Engine::CanvasGroup>().SetAlpha(0);
    // The panel starts out unseen: its group is transparent and its container is off.
    _container->SetActive(false);
    SignalsManager::Instance().AddListener<GameLoadedSignal, &LoginPanelPresenter::OnPlay>(this);
}

void LoginPanelPresenter::OnPlay() {
    // Blocks further presses during the fade, since each one would ask for the location again.
    _button->SetInteractable(false);
    auto& group = Owner().GetComponent<Engine::CanvasGroup>();
    Tweens::Fade(group, 0, FadeDuration).OnComplete(this, [this] { OpenFirstLocation(); });
}

void LoginPanelPresenter::OpenFirstLocation() const {
    _container->SetActive(false);
    // The id is read when the fade ends, so a value set while it still runs is the one that gets
    // opened.
    SignalsManager::Instance().Send(ChangeLocationSignal{.LocationId = _locationId});
    SignalsManager::Instance().Send(AnalyticsSignal("screen_loading_play_pressed"));
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI
