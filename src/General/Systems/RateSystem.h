#pragma once

#include "General/Data/Api/QuestState.h"
#include "General/Systems/System.h"

namespace Vesperlock::inline General::inline Signals {
struct QuestStateChangedSignal;
}

namespace Vesperlock::inline General::inline Systems {

/// Asks the player for a rating when a quest reaches a state. The prompt is not queued, so it survives a location
/// switch.
class RateSystem final : public System {
public:
    static void Describe(Engine::Schema<RateSystem>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnQuestStateChanged(const QuestStateChangedSignal& signal);
    static Routine Instructions();

    int _questId = 0;
    QuestState _requiredState = QuestState::Idle;
};

} // namespace Vesperlock::inline General::inline Systems
