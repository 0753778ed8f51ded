#pragma once

#include "General/Controllers/Api/IUIBackEventHandler.h"
#include "General/Presenters/Presenter.h"

namespace Vesperlock::Engine {
class Button;
}

namespace Vesperlock::inline General::inline Presenters::inline UI {

/// Lets the back key press the button on its object. The dialog around it registers it while it is open.
class BackButtonPresenter final : public Presenter<>, public IUIBackEventHandler {
public:
    void OnBack() override;

private:
    void OnWake() override;

    Engine::Handle<Engine::Button> _button;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI
