#pragma once

#include "General/Systems/System.h"

namespace Vesperlock::Engine {
enum class AnalyticsStatus;
}

namespace Vesperlock::inline General::inline Signals {
class AnalyticsSignal;
struct QuestStateChangedSignal;
struct TutorialStepCompletedSignal;
} // namespace Vesperlock::inline General::inline Signals

namespace Vesperlock::inline General::inline Systems::inline Analytics {

/// Hands every `AnalyticsSignal` to the analytics service, and reports tutorial steps and quests itself.
class AnalyticsSystem final : public System {
public:
    static void Describe(Engine::Schema<AnalyticsSystem>& schema);

    /// Starts the service; the start-up scene calls this. Until it has succeeded, events are dropped.
    void Initialize();

private:
    void OnEnable() override;
    void OnDependenciesChecked(Engine::AnalyticsStatus status);
    void OnGameLoaded();
    void OnTutorialStepCompleted(const TutorialStepCompletedSignal& signal);
    void OnQuestStateChanged(const QuestStateChangedSignal& signal);
    void Forward(const AnalyticsSignal& signal) const;

    bool _analyticsInitializedSuccessfully = false;
};

} // namespace Vesperlock::inline General::inline Systems::inline Analytics
