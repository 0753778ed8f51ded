/*
 * Shows on the map either a countdown to the next free spin or a call to spin, and opens the
 * roulette dialog on a tap. OnWake looks up the profile and the building that the other methods
 * read, so it has to run before them. The building's state decides whether the container is shown,
 * and the time is compared afresh on each late update.
 */
#include "General/Presenters/UI/Roulette/FreeTurnOfferPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/Time.h"
#include "Engine/Text/Label.h"
#include "General/Config/GeneralConfig.h"
#include "General/Data/BuildingData.h"
#include "General/Data/Collections/BuildingsCollection.h"
#include "General/Data/Collections/ProfilesCollection.h"
#include "General/Data/ProfileData.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"

namespace Vesperlock::inline General::inline Presenters::inline UI {
namespace {

// Called on each late update, so it touches the object only when its state has to change.
void Switch(Engine::SceneObject& object, bool on) {
    if (object.IsSwitchedOn() != on) {
        object.SetActive(on);
    }
}

} // namespace

void FreeTurnOfferPresenter::Describe(Engine::Schema<FreeTurnOfferPresenter>& schema) {
    using Self = FreeTurnOfferPresenter;
    schema.Id<BuildingData>("relatedBuildingId", &Self::_relatedBuildingId);
    schema.Field("container", &Self::_container);
    schema.Field("timerLabel", &Self::_timerLabel);
    schema.Field("rotateLabel", &Self::_rotateLabel);
    schema.Action("OnTap", &Self::OnTap);
}

void FreeTurnOfferPresenter::OnTap() const {
    if (IsRepaired()) {
        SignalsManager::Instance().Send(ShowRouletteDialogSignal{});
    }
}

void FreeTurnOfferPresenter::OnWake() {
    // The cast drops any fraction of a second from the configured time.
    _rouletteReloadTime = static_cast<int>(GeneralConfig::Current().RouletteFreeTurnReloadTime());
    _profileData = &ProfilesCollection::Instance().GetActiveProfile();
    _buildingData = BuildingsCollection::Instance().GetBuildingById(_relatedBuildingId);
}

void FreeTurnOfferPresenter::OnEnable() {
    SignalsManager::Instance().AddListener<&FreeTurnOfferPresenter::OnBuildingStateChanged>(this);
    // Read at once, because a change of state while this was disabled sent its signal to no
    // listener here.
    UpdateState();
}

void FreeTurnOfferPresenter::OnDisable() {
    SignalsManager::Instance().RemoveListener<&FreeTurnOfferPresenter::OnBuildingStateChanged>(this);
}

void FreeTurnOfferPresenter::OnLateUpdate() {
    if (!IsRepaired()) {
        return;
    }
    // A last free spin at 1000 with a reload of 3600 leaves 3000 seconds at time 1600, shown as
    // 00:50:00. At 0 or below the call to spin replaces the timer.
    const double remaining = _profileData->LastFreeRouletteTurnTime() + _rouletteReloadTime - Engine::Time::UtcNow();
    const bool isWaiting = remaining > 0;
    Switch(_timerLabel->Owner(), isWaiting);
    Switch(_rotateLabel->Owner(), !isWaiting);
    if (isWaiting) {
        // As a span of time shows it: the hours of the last day, without whole days.
        const auto seconds = static_cast<int64_t>(remaining);
        // 90000 seconds are 25 hours and show as 01:00:00. Fractions are cut off, so the last
        // second reads 00:00:00.
        _timerLabel->SetText(fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60));
    }
}

void FreeTurnOfferPresenter::OnBuildingStateChanged(const BuildingStateChangedSignal& signal) const {
    // The signal comes for any building; only the roulette's own matters here.
    if (signal.BuildingId == _relatedBuildingId) {
        UpdateState();
    }
}

void FreeTurnOfferPresenter::UpdateState() const {
    _container->SetActive(IsRepaired());
}

bool FreeTurnOfferPresenter::IsRepaired() const {
    return _buildingData->State() == BuildingState::Normal;
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI
