#pragma once

#include "General/Presenters/Presenter.h"

namespace Vesperlock::Engine {
class Canvas;
class Image;
class RectTransform;
} // namespace Vesperlock::Engine

namespace Vesperlock::inline General::inline Presenters::inline UI {

/// Makes a picture cover its canvas at its own aspect, and zooms it as the game loads.
class LoadingScreenBackgroundPresenter final : public Presenter<> {
public:
    static void Describe(Engine::Schema<LoadingScreenBackgroundPresenter>& schema);

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void CoverCanvas() const;
    void UpdateScale() const;

    Engine::Handle<Engine::Canvas> _canvas;
    Engine::Handle<Engine::RectTransform> _rectTransform;
    Engine::Handle<Engine::Image> _backgroundImage;
    /// The picture's width over its height.
    float _designAspect = 1;
    Vector3 _fromScale{1};
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI
