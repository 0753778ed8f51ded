/*
 * Opens the roulette dialog on a tap, and shows or hides a mark according to the time since the
 * active profile's last free turn. The tap and the mark don't depend on each other: a tap sends
 * its signal whether or not the mark is on.
 */
#include "General/Presenters/Map/RouletteBuildingPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "General/Config/GeneralConfig.h"
#include "General/Data/Collections/ProfilesCollection.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"

namespace Vesperlock::inline General::inline Presenters {

void RouletteBuildingPresenter::Describe(Engine::Schema<RouletteBuildingPresenter>& schema) {
    schema.Field("freeTurnMark", &RouletteBuildingPresenter::_freeTurnMark);
}

void RouletteBuildingPresenter::OnTap(Vector3 /*position*/) {
    SignalsManager::Instance().Send(ShowRouletteDialogSignal{});
}

// Once a second is enough for a mark whose reload takes hours.
void RouletteBuildingPresenter::OnLateUpdate() {
    // Counts down, whatever its name suggests. It starts at 0, so the first update sets the mark
    // without waiting a second.
    _timeFromLastUpdate -= Engine::Time::Delta();
    if (_timeFromLastUpdate > 0) {
        return;
    }
    _timeFromLastUpdate = 1;
    const double sinceFreeTurn =
        Engine::Time::UtcNow() - ProfilesCollection::Instance().GetActiveProfile().LastFreeRouletteTurnTime();
    // A turn counts as ready from the exact moment the reload time has passed, hence `>=`.
    _freeTurnMark->SetActive(sinceFreeTurn >= GeneralConfig::Current().RouletteFreeTurnReloadTime());
}

} // namespace Vesperlock::inline General::inline Presenters
