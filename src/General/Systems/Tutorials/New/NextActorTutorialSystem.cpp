/*
 * Plays two monologues by different actors one after the other, once a new level's dialog has come
 * and gone. Instructions sends the signal for each and takes a free screen as the sign that the
 * player has closed it.
 */
#include "General/Systems/Tutorials/New/NextActorTutorialSystem.h"

#include "Engine/Content/Schema.h"
#include "General/Data/ActorData.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"
#include "General/Systems/Tutorials/TutorialGuidance.h"
#include "General/Systems/Tutorials/TutorialWaits.h"
#include "General/WaitInstructions/WaitForFreeScreen.h"
#include "General/WaitInstructions/WaitForSignal.h"

namespace Vesperlock::inline General::inline Systems::inline Tutorials::New {

void NextActorTutorialSystem::Describe(Engine::Schema<NextActorTutorialSystem>& schema) {
    using Self = NextActorTutorialSystem;
    schema.Base<QuestTutorialSystem>();
    schema.Id<ActorData>("agronomistActorId", &Self::_agronomistActorId);
    schema.Id<ActorData>("grannyActorId", &Self::_grannyActorId);
    schema.Term("message00Term", &Self::_message00Term);
    schema.Term("message01Term", &Self::_message01Term);
}

Routine NextActorTutorialSystem::Instructions() {
    co_await WaitForSignal<ShowNewLevelDialogSignal>();
    // The signal announces the dialog; a frame's delay lets it appear, as otherwise the wait for a
    // quiet screen could end before it is up.
    co_await NextFrame();
    co_await WaitForQuietScreen();
    auto& signals = SignalsManager::Instance();
    signals.Send(ShowMonologueDialogSignal{.MessageTranslationTerm = _message00Term, .ActorId = _agronomistActorId});
    // Must stand between the two sends, or the second monologue would be requested while the first
    // is still being read.
    co_await WaitForFreeScreen();
    ReportStep("13_FistActorMessageClosed", 13);
    signals.Send(ShowMonologueDialogSignal{.MessageTranslationTerm = _message01Term, .ActorId = _grannyActorId});
    co_await WaitForFreeScreen();
    ReportStep("14_SecondActorMessageClosed", 14);
}

} // namespace Vesperlock::inline General::inline Systems::inline Tutorials::New
