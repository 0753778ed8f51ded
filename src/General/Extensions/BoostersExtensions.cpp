/*
 * Activates a booster once its requirement is paid. A failed Withdraw returns before the state or
 * timer is touched, and its error is dropped, so the caller learns only the outcome.
 */
#include "General/Extensions/BoostersExtensions.h"

#include "General/Config/GeneralConfig.h"
#include "General/Data/Requirements/ItemRequirementData.h"

namespace Vesperlock::inline General::inline Extensions::BoostersExtensions {

bool Activate(BoosterData& boosterData) {
    if (ErrorData error; !boosterData.Requirement().Withdraw(error)) {
        return false;
    }
    boosterData.SetState(BoosterState::Active);
    boosterData.SetTimer(GeneralConfig::Current().BoosterReloadTime());
    return true;
}

} // namespace Vesperlock::inline General::inline Extensions::BoostersExtensions
