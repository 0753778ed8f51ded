#pragma once

#include "General/Presenters/Presenter.h"

namespace Vesperlock::inline General::inline Presenters::inline UI {

/// Gives the canvas on its object a camera and the game's scaling, for a layout of 1080 by 1920.
class CanvasPresenter final : public Presenter<> {
public:
    static void Describe(Engine::Schema<CanvasPresenter>& schema);

private:
    void OnWake() override;

    bool _tutorialCamera = false;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI
