/*
 * Ends its run after a single wait: Instructions sends no signal, reports no step and keeps no
 * guidance.
 */
#include "General/Systems/Tutorials/New/TalkToActorTutorialSystem.h"

#include "General/Systems/Tutorials/TutorialWaits.h"

namespace Vesperlock::inline General::inline Systems::inline Tutorials::New {

Routine TalkToActorTutorialSystem::Instructions() {
    co_await WaitForQuietScreen();
}

} // namespace Vesperlock::inline General::inline Systems::inline Tutorials::New
