#include "General/Data/Actions/FlowActions.h"

#include "General/Managers/ActionsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"
#include "General/WaitInstructions/SendSignal.h"
#include "General/WaitInstructions/WaitForFreeScreen.h"
#include "General/WaitInstructions/WaitWhileSessionLocked.h"

namespace Vesperlock::inline General::inline Data::inline Actions {

void AwaitFreeScreenActionData::Schedule() const {
    ActionsManager::Instance().Schedule(WaitForFreeScreen());
}

void AwaitUnlockActionData::Schedule() const {
    ActionsManager::Instance().Schedule(WaitWhileSessionLocked());
}

void HideAllDialogsActionData::Schedule() const {
    ActionsManager::Instance().Schedule(SendSignal(HideAllDialogsSignal{}));
}

} // namespace Vesperlock::inline General::inline Data::inline Actions
