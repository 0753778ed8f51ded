#pragma once

#include "General/Presenters/Presenter.h"

namespace Vesperlock::Engine {
class ScrollView;
}

namespace Vesperlock::inline General::inline Presenters::inline UI {

/// Each time it is enabled, shows the bottom of the scroll view on its object for a moment and then runs to the top.
class ScrollRectPresenter final : public Presenter<> {
public:
    static void Describe(Engine::Schema<ScrollRectPresenter>& schema);

private:
    enum class State { Idle = 0, Prepare = 1, Scroll = 2 };

    void OnWake() override;
    void OnEnable() override;
    void OnLateUpdate() override;
    void ScrollTo(float position) const;

    float _awaitDuration = 0.5f;
    /// Whole lengths of the way per second.
    float _scrollSpeed = 3;

    Engine::Handle<Engine::ScrollView> _scrollRect;
    State _state = State::Idle;
    float _awaitTimer = 0;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI
