/*
 * Passes analytics events to the service once it has reported itself available. Start-up runs in
 * two independent strands: the dependency check opens the way to the service, and the game-loaded
 * signal subscribes the handlers. An event gets through only after both. Tutorial and quest
 * changes are turned into events here and forwarded directly.
 */
#include "General/Systems/Analytics/AnalyticsSystem.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/Log.h"
#include "Engine/Services/IAnalyticsService.h"
#include "Engine/Services/Services.h"
#include "General/Data/Collections/QuestsCollection.h"
#include "General/Extensions/StringExtensions.h"
#include "General/Signals/AnalyticsSignal.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/TutorialSignals.h"

namespace Vesperlock::inline General::inline Systems::inline Analytics {

using StringExtensions::ToAnalyticsFormat;

void AnalyticsSystem::Describe(Engine::Schema<AnalyticsSystem>& schema) {
    schema.Action("Initialize", &AnalyticsSystem::Initialize);
}

void AnalyticsSystem::Initialize() {
    Engine::Services::Current().Analytics->CheckDependencies(
        *this, [this](Engine::AnalyticsStatus status) { OnDependenciesChecked(status); });
}

void AnalyticsSystem::OnEnable() {
    SignalsManager::Instance().AddListener<GameLoadedSignal, &AnalyticsSystem::OnGameLoaded>(this);
}

// On failure the flag stays false and later events are dropped without an error. On success it is
// set last, so no event is logged before collection is on and the user id is set.
void AnalyticsSystem::OnDependenciesChecked(Engine::AnalyticsStatus status) {
    if (status != Engine::AnalyticsStatus::Available) {
        Engine::Log::Info("Analytics initialization failed: {}", NameOf(status));
        return;
    }
    const auto& services = Engine::Services::Current();
    services.Analytics->SetCollectionEnabled(true);
    services.Analytics->SetUserId(services.DeviceId());
    _analyticsInitializedSuccessfully = true;
    Engine::Log::Info("Analytics initialized successfully: {}", NameOf(status));
}

// Subscribing this late means that quest and tutorial signals sent while data is still loading are
// not reported.
void AnalyticsSystem::OnGameLoaded() {
    auto& signals = SignalsManager::Instance();
    signals.AddListener<&AnalyticsSystem::OnTutorialStepCompleted>(this);
    signals.AddListener<&AnalyticsSystem::OnQuestStateChanged>(this);
    signals.AddListener<&AnalyticsSystem::Forward>(this);
}

// Calls the forwarder directly instead of sending the event, so it does not pass through the bus
// and its list of allowed signals.
void AnalyticsSystem::OnTutorialStepCompleted(const TutorialStepCompletedSignal& signal) {
    Forward(AnalyticsSignal(fmt::format("tutorial_{}_step_completed", ToAnalyticsFormat(signal.Step))));
}

// Only two states are reported, as names of the form quest_NAME_accepted or quest_NAME_closed; a
// change into any other state sends nothing.
void AnalyticsSystem::OnQuestStateChanged(const QuestStateChangedSignal& signal) {
    const QuestData& quest = QuestsCollection::Instance().Require(signal.QuestId);
    if (quest.State() == QuestState::Accepted || quest.State() == QuestState::Closed) {
        const char* state = quest.State() == QuestState::Accepted ? "accepted" : "closed";
        Forward(AnalyticsSignal(fmt::format("quest_{}_{}", ToAnalyticsFormat(quest.Name()), state)));
    }
}

// An error thrown by a handler would end the dispatch and reach the sender, so a service failure
// is logged here instead of interrupting the game code that reported the event.
void AnalyticsSystem::Forward(const AnalyticsSignal& signal) const {
    if (!_analyticsInitializedSuccessfully) {
        return;
    }
    auto& service = *Engine::Services::Current().Analytics;
    try {
        if (signal.HasParameter()) {
            service.LogEvent(signal.Event(), signal.Parameter(), signal.Value());
        } else {
            service.LogEvent(signal.Event());
        }
    } catch (const std::exception& error) {
        Engine::Log::Write(Engine::LogLevel::Error, error.what());
    }
}

} // namespace Vesperlock::inline General::inline Systems::inline Analytics
