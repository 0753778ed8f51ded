#pragma once

#include "General/Presenters/Presenter.h"

namespace Vesperlock::Engine {
class Image;
class Label;
} // namespace Vesperlock::Engine

namespace Vesperlock::inline General::inline Presenters::inline UI {

/// The time left in the active location; more than two minutes show as no limit at all.
class TimerPanelPresenter final : public Presenter<> {
public:
    static void Describe(Engine::Schema<TimerPanelPresenter>& schema);

private:
    void OnLateUpdate() override;

    Engine::Handle<Engine::Label> _timeLabel;
    Engine::Handle<Engine::Image> _infinitySign;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI
