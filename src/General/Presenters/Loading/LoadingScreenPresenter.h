#pragma once

#include "General/Presenters/Presenter.h"

namespace Vesperlock::Engine {
class CanvasGroup;
}

namespace Vesperlock::inline General::inline Presenters::inline UI {

/// Covers the game from the start of the run, and again during every location switch.
class LoadingScreenPresenter final : public Presenter<> {
public:
    static void Describe(Engine::Schema<LoadingScreenPresenter>& schema);

private:
    void OnWake() override;
    void OnBeginLocationLoading();
    void OnCompleteLocationLoading();

    Engine::Handle<Engine::CanvasGroup> _canvasGroup;
    /// From the start of a fade-in to the end of the fade-out.
    bool _visible = true;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI
