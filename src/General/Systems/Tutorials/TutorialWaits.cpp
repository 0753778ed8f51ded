#include "General/Systems/Tutorials/TutorialWaits.h"

#include "General/Managers/ActionsManager.h"
#include "General/WaitInstructions/WaitForFreeScreen.h"

namespace Vesperlock::inline General::inline Systems::inline Tutorials {

Routine WaitForEmptyQueue() {
    while (!ActionsManager::Instance().IsFree()) {
        co_await NextFrame();
    }
}

Routine WaitForQuietScreen() {
    // A dialog closed at the last wait may have lined up more, such as a quest's hint that opens a dialog of its own;
    // the tutorial speaks only once all of that is over, not on top of it.
    do {
        co_await WaitForFreeScreen();
        co_await WaitForEmptyQueue();
        co_await WaitForFreeScreen();
    } while (!ActionsManager::Instance().IsFree());
}

} // namespace Vesperlock::inline General::inline Systems::inline Tutorials
