#pragma once

#include "Engine/Content/Binding.h"

namespace Vesperlock::Engine {

/// Ties the rewarded video into a scene: a button is bound to `Show`, and `onCompleted` to whatever grants the reward.
class RewardedVideoOffer final : public Component {
public:
    static void Describe(Schema<RewardedVideoOffer>& schema);

    void Show();

private:
    Binding _onCompleted;
};

} // namespace Vesperlock::Engine
