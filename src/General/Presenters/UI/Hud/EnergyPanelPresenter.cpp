/*
 * Shows the energy held as a bar and a text, with a countdown to the next restore while it is
 * below the maximum. The bar and text are redrawn on enabling and on count changes, the countdown
 * on each late update. The panel only reads the profile and the energy item, and never grants
 * energy itself.
 */
#include "General/Presenters/UI/Hud/EnergyPanelPresenter.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Content/Schema.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Particles/ParticleSystem.h"
#include "Engine/Text/Label.h"
#include "Engine/UI/Image.h"
#include "General/Data/Collections/ItemsCollection.h"
#include "General/Data/Collections/ProfilesCollection.h"
#include "General/Data/Items/ItemKinds.h"

#include <algorithm>
#include <cmath>

namespace Vesperlock::inline General::inline Presenters::inline UI {
namespace {

constexpr std::string_view Visible = "Visible";

} // namespace

void EnergyPanelPresenter::Describe(Engine::Schema<EnergyPanelPresenter>& schema) {
    using Self = EnergyPanelPresenter;
    schema.Field("progressBarImage", &Self::_progressBarImage);
    schema.Field("amountLabel", &Self::_amountLabel);
    schema.Field("timerLabel", &Self::_timerLabel);
    schema.Field("animator", &Self::_animator);
    schema.Field("spendEffect", &Self::_spendEffect);
    schema.Id<EnergyItemData>("energyItemId", &Self::_energyItemId);
}

void EnergyPanelPresenter::OnWake() {
    _profileData = &ProfilesCollection::Instance().GetActiveProfile();
    // The cast gives null for an item of another kind, and OnEnable dereferences the result, so
    // the id must name an EnergyItemData.
    _energyItemData = dynamic_cast<EnergyItemData*>(ItemsCollection::Instance().GetItemById(_energyItemId));
}

void EnergyPanelPresenter::OnEnable() {
    _energyItemData->OnCountChanged.Add<&EnergyPanelPresenter::OnCountChanged>(this);
    UpdateAmount();
}

void EnergyPanelPresenter::OnDisable() {
    _energyItemData->OnCountChanged.Remove<&EnergyPanelPresenter::OnCountChanged>(this);
}

// The countdown runs also while the game is paused, because energy comes back by the wall clock.
void EnergyPanelPresenter::OnLateUpdate() {
    if (_energyItemData->Count() >= _energyItemData->MaxEnergy()) {
        // The animator's own flag remembers whether the timer is shown, and is written only when
        // that changes.
        if (_animator->GetBool(Visible)) {
            _animator->SetBool(Visible, false);
        }
        return;
    }
    if (!_animator->GetBool(Visible)) {
        _animator->SetBool(Visible, true);
    }
    // Last change at 1000, restore time 300 and now 1170.5 leave 129.5 seconds, floored to 129 and
    // shown as "02:09".
    const double left =
        _profileData->EnergyChangeTime() + _energyItemData->EnergyRestoreTime() - Engine::Time::UtcNow();
    // Once the moment has passed, the timer stays at "00:00" until the count changes.
    const auto seconds = static_cast<long long>(std::floor(std::max(left, 0.0)));
    _timerLabel->SetText(fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60));
}

void EnergyPanelPresenter::OnCountChanged(int delta) const {
    // Only a loss plays the effect; a gain just redraws.
    if (delta < 0) {
        _spendEffect->Play();
    }
    UpdateAmount();
}

void EnergyPanelPresenter::UpdateAmount() const {
    const int count = _energyItemData->Count();
    const int most = _energyItemData->MaxEnergy();
    // A maximum of 0 gives an empty bar instead of a division by zero. Holding 12 of 10 fills the
    // bar, while the label still reads "12 / 10".
    _progressBarImage->SetFillAmount(
        most > 0 ? std::clamp(static_cast<float>(count) / static_cast<float>(most), 0.0f, 1.0f) : 0);
    _amountLabel->SetText(fmt::format("{} / {}", count, most));
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI
