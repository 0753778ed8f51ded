#pragma once

#include "General/Controllers/Api/IUIBackEventHandler.h"
#include "General/MonoSingleton.h"

#include <vector>

namespace Vesperlock::inline General::inline Managers {

/// Hands the back key to the handler that was added last.
class UIManager final : public MonoSingleton<UIManager> {
public:
    void AddBackHandler(IUIBackEventHandler* handler) { _handlers.emplace_back(handler); }
    void RemoveBackHandler(IUIBackEventHandler* handler);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnBack();

    std::vector<Engine::Handle<IUIBackEventHandler>> _handlers;
};

} // namespace Vesperlock::inline General::inline Managers
