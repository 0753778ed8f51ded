/*
 * Runs one check per enable, in a routine: after a short wait it tests the quest and the stored
 * claim time, and if both allow, it schedules the dialog. The claim time is only read here, so
 * showing the dialog does not by itself restart the cool-down.
 */
#include "General/Systems/DailyRewardSystem.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/Time.h"
#include "Engine/Storage/Preferences.h"
#include "General/Config/GeneralConfig.h"
#include "General/Data/Collections/QuestsCollection.h"
#include "General/Managers/ActionsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"
#include "General/WaitInstructions/SendSignal.h"
#include "General/WaitInstructions/WaitForFreeScreen.h"

#include <algorithm>

namespace Vesperlock::inline General::inline Systems {

void DailyRewardSystem::Describe(Engine::Schema<DailyRewardSystem>& schema) {
    schema.Id<QuestData>("questId", &DailyRewardSystem::_questId);
}

int DailyRewardSystem::UnixTimeNow() {
    // Clamped before the cast, because converting a double that does not fit an int is undefined
    // behaviour; a negative clock reading becomes 0.
    return static_cast<int>(std::clamp<double>(Engine::Time::UtcNow(), 0, std::numeric_limits<int>::max()));
}

void DailyRewardSystem::OnEnable() {
    StartRoutine(ShowDialogInstructions());
}

Routine DailyRewardSystem::ShowDialogInstructions() {
    co_await Seconds(1);
    if (QuestsCollection::Instance().Require(_questId).State() != QuestState::Closed) {
        co_return;
    }
    const int64_t lastClaimTime = Engine::Preferences::Current().GetInt(LastClaimTimeKey);
    // The sum is taken in 64 bits, so a late claim time cannot overflow it. A claim at 1000 with a
    // cool-down of 500 allows the next offer from 1500 on.
    if (UnixTimeNow() >= lastClaimTime + GeneralConfig::Current().DailyBonusClaimCooldown()) {
        ActionsManager::Instance().Schedule(WaitForFreeScreen());
        ActionsManager::Instance().Schedule(SendSignal(ShowDailyBonusDialogSignal{}));
    }
}

} // namespace Vesperlock::inline General::inline Systems
