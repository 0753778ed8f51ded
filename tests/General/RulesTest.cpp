/*
 * Carries the game from its start-up scene to a loaded game and on into a location, one frame at a
 * time. Each wait follows the same path: a SignalLog is opened, frames are stepped, and the wait
 * ends on the first signal or when the frame limit is reached. Start joins Wake and Load, and
 * Relaunch repeats them after a restart.
 */
#include "General/RulesTest.h"

#include "Engine/Content/Scenes.h"
#include "Engine/Content/TypeRegistry.h"
#include "Engine/EngineTypes.h"
#include "General/Managers/ActionsManager.h"
#include "General/RuleTypes.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/UserInterface/DialogSignals.h"
#include "General/WaitInstructions/SendSignal.h"
#include "General/WaitInstructions/WaitForFreeScreen.h"

namespace Vesperlock::Tests {

namespace {

constexpr int PatienceInFrames = 600;

} // namespace

QueuedQuestDialog::QueuedQuestDialog() {
    constexpr int OpenDialog = 2000;
    SignalsManager::Instance().AddListener<ShowQuestDialogSignal>(this,
                                                                  [this](const ShowQuestDialogSignal& /*signal*/) {
                                                                      ++_shown;
                                                                      // Another signal while the dialog is open replaces
                                                                      // the hold, so a single Close still frees the
                                                                      // screen, though the count rises again.
                                                                      _open.emplace(SessionHold::Pause(OpenDialog));
                                                                  });
    ActionsManager::Instance().Schedule(WaitForFreeScreen());
    ActionsManager::Instance().Schedule(SendSignal(ShowQuestDialogSignal{.QuestId = 1}));
}

void RulesTest::Configure(Engine::Environment& environment) {
    if (!OverShippedContent) {
        // The small game's folder goes to the front, and SmallTownTest builds its own path from
        // that front entry.
        environment.ContentFolders.insert(environment.ContentFolders.begin(), VESPERLOCK_RULES_CONTENT);
    }
    environment.DeviceLanguage = DeviceLanguage;
}

void RulesTest::AddTypes() {
    Engine::TypeRegistry& types = Engine::TypeRegistry::Current();
    Engine::AddEngineTypes(types);
    AddRuleTypes(types);
    types.Add<ReadyLocation>();
}

void RulesTest::Wake() {
    Engine::Scenes::Load({"startup"}).Result();
}

bool RulesTest::Load() {
    // The log hears only what is sent during its life, so it has to exist before the first frame
    // is stepped.
    const SignalLog<GameLoadedSignal> loaded;
    for (int frame = 0; frame < PatienceInFrames && loaded.Count() == 0; ++frame) {
        Step();
    }
    return loaded.Count() > 0;
}

void RulesTest::Start() {
    Wake();
    ASSERT_TRUE(Load()) << Engine::Application::Current().Failure().value_or("The game did not load");
}

void RulesTest::Relaunch() {
    Restart();
    Start();
}

void RulesTest::Enter(int locationId) {
    // Opened before the request, so that a location that starts within the Send itself is counted
    // too.
    const SignalLog<LocationPlayingSignal> playing;
    Send(ChangeLocationSignal{.LocationId = locationId});
    for (int frame = 0; frame < PatienceInFrames && playing.Count() == 0; ++frame) {
        Step();
    }
    // The loop stops after the first frame with a signal, so a count of 2 means that the location
    // started twice in that frame.
    ASSERT_EQ(playing.Count(), 1) << "Location " << locationId << " did not start";
}

} // namespace Vesperlock::Tests
