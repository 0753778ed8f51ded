/*
 * Connects the bound `Show` action to the current rewarded video service, and the service's
 * completion to the `onCompleted` binding.
 */
#include "Engine/Services/RewardedVideoOffer.h"

#include "Engine/Content/Schema.h"
#include "Engine/Services/IRewardedVideoService.h"
#include "Engine/Services/Services.h"

namespace Vesperlock::Engine {

void RewardedVideoOffer::Describe(Schema<RewardedVideoOffer>& schema) {
    schema.Field("onCompleted", &RewardedVideoOffer::_onCompleted).Required();
    schema.Action("Show", &RewardedVideoOffer::Show);
}

void RewardedVideoOffer::Show() {
    // Passing itself as the owner makes capturing `this` sound: the service does not call back
    // once the owner is gone.
    Services::Current().RewardedVideo->Show(*this, [this] { _onCompleted.Invoke(); });
}

} // namespace Vesperlock::Engine
