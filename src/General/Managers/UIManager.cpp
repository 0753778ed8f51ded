/*
 * Listens for the back signal while enabled and passes it to the newest live handler.
 */
#include "General/Managers/UIManager.h"

#include "General/Signals/Input/InputSignals.h"
#include "General/Signals/SignalsManager.h"

#include <algorithm>

namespace Vesperlock::inline General::inline Managers {

void UIManager::RemoveBackHandler(IUIBackEventHandler* handler) {
    // Takes out the first match only, so a handler added twice stays once.
    if (const auto found = std::find(_handlers.begin(), _handlers.end(), handler); found != _handlers.end()) {
        _handlers.erase(found);
    }
}

void UIManager::OnEnable() {
    SignalsManager::Instance().AddListener<InputBackSignal, &UIManager::OnBack>(this);
}

void UIManager::OnDisable() {
    SignalsManager::Instance().RemoveListener<InputBackSignal, &UIManager::OnBack>(this);
}

void UIManager::OnBack() {
    // Destroyed handlers go first, so `back()` is a live one: with A, B and C added and C
    // destroyed, B gets the key.
    std::erase_if(_handlers, [](const auto& handler) { return !handler; });
    if (!_handlers.empty()) {
        _handlers.back()->OnBack();
    }
}

} // namespace Vesperlock::inline General::inline Managers
