#pragma once

#include "General/Systems/System.h"

#include <string_view>

namespace Vesperlock::inline General::inline Systems {

/// Offers the daily bonus a second after it is enabled, if a quest is closed and the cool-down is over.
class DailyRewardSystem final : public System {
public:
    /// The preference in which the daily bonus dialog keeps the `UnixTimeNow` of the last claim.
    static constexpr std::string_view LastClaimTimeKey = "DailyBonus.LastClaimTime";

    static void Describe(Engine::Schema<DailyRewardSystem>& schema);

    /// Whole seconds since the start of 1970.
    static int UnixTimeNow();

private:
    void OnEnable() override;
    Routine ShowDialogInstructions();

    int _questId = 0;
};

} // namespace Vesperlock::inline General::inline Systems
