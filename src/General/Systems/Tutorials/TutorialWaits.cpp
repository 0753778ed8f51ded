#include "General/Systems/Tutorials/TutorialWaits.h"

#include "General/Managers/ActionsManager.h"
#include "General/WaitInstructions/WaitForFreeScreen.h"

namespace Vesperlock::inline General::inline Systems::inline Tutorials {

Routine WaitForEmptyQueue() {
    while (!ActionsManager::Instance().IsFree()) {
        co_await NextFrame();
    }
    co_await NextFrame();
}

Routine WaitForQuietScreen() {
    co_await WaitForFreeScreen();
    co_await WaitForEmptyQueue();
    co_await WaitForFreeScreen();
}

} // namespace Vesperlock::inline General::inline Systems::inline Tutorials
