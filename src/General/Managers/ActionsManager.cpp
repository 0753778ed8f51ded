#include "General/Managers/ActionsManager.h"

#include "General/Signals/GameSignals.h"
#include "General/Signals/SignalsManager.h"

namespace Vesperlock::inline General::inline Managers {

void ActionsManager::OnEnable() {
    SignalsManager::Instance().AddListener<&ActionsManager::OnChangeLocation>(this);
}

void ActionsManager::OnDisable() {
    SignalsManager::Instance().RemoveListener<&ActionsManager::OnChangeLocation>(this);
}

void ActionsManager::OnLateUpdate() {
    if (IsFree()) {
        return;
    }
    // Held here too: asking it may change the location, which empties the queue.
    const auto running = _instructions.front();
    if (!running->IsWaiting() && !IsFree() && _instructions.front() == running) {
        _instructions.pop_front();
    }
}

void ActionsManager::OnChangeLocation(const ChangeLocationSignal& /*signal*/) {
    _instructions.clear();
}

} // namespace Vesperlock::inline General::inline Managers
