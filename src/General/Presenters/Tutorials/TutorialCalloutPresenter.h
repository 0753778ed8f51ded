#pragma once

#include "Engine/Core/Math.h"
#include "General/Presenters/Presenter.h"
#include "General/Presenters/UI/FadingCanvas.h"

#include <functional>

namespace Vesperlock::Engine {
class RectTransform;
}

namespace Vesperlock::inline General::inline Presenters {

/// What the bubble and the pointer share: each slides down onto its spot and fades in, and on every
/// `TutorialHideSignal` slides on down and fades out; the game is locked while either moves.
class TutorialCalloutPresenter : public Presenter<> {
public:
    static constexpr float SlideDuration = 0.25f;
    /// In the interface camera's world.
    static constexpr float SlideDistance = 1;
    /// What is kept clear between the callout and the screen's edges.
    static constexpr float ScreenMargin = 0.6F;

    static void Describe(Engine::Schema<TutorialCalloutPresenter>& schema);

    Engine::WakeBand Band() const override { return Engine::WakeBand::Last; }

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// `onShown` runs once it has arrived. The spot is moved as little as keeps the callout within the screen.
    void SlideIn(Vector3 position, std::function<void()> onShown);
    Engine::RectTransform& PopupTransform() const { return *_popupTransform; }
    /// Where the callout lies once it has slid onto that spot.
    Engine::Rect AreaAt(Vector3 position) const;

private:
    void OnHide();
    Vector3 WithinScreen(Vector3 position) const;

    Engine::Handle<Engine::RectTransform> _popupTransform;
    UI::FadingCanvas _canvas;
};

} // namespace Vesperlock::inline General::inline Presenters
