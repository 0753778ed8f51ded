#pragma once

#include "General/Presenters/Presenter.h"

namespace Vesperlock::Engine {
class Button;
}

namespace Vesperlock::inline General::inline Presenters::inline UI {

/// The start panel: it opens the first location when the game has loaded. Its object carries a canvas group.
class LoginPanelPresenter final : public Presenter<> {
public:
    static void Describe(Engine::Schema<LoginPanelPresenter>& schema);

    int LocationId() const { return _locationId; }
    /// Is in time from any handler of `GameLoadedSignal`.
    void SetLocationId(int locationId) { _locationId = locationId; }

    void OnPlay();

private:
    void OnWake() override;
    void OpenFirstLocation() const;

    int _locationId = 0;
    Engine::Handle<Engine::SceneObject> _container;
    Engine::Handle<Engine::Button> _button;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI
