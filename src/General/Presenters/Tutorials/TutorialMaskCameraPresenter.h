#pragma once

#include "Engine/Input/PointerHandlers.h"
#include "General/Controllers/Api/ITutorialMaskPart.h"
#include "General/Presenters/Presenter.h"

namespace Vesperlock::Engine {
class Camera;
class Material;
} // namespace Vesperlock::Engine

namespace Vesperlock::inline General::inline Presenters {

/// Runs the camera that draws the mask's holes while a tutorial shows them. It sits on the touch filter's object, so
/// that a click the filter blocked reaches it and becomes `TutorialTapOnBlockSignal`.
class TutorialMaskCameraPresenter final : public Presenter<>, public Engine::IClickHandler {
public:
    static void Describe(Engine::Schema<TutorialMaskCameraPresenter>& schema);

    void OnPointerClick(const Engine::PointerEvent& event) override;

private:
    void OnWake() override;
    void OnShowMaskPoint();
    void OnHide();

    Engine::Handle<Engine::Camera> _selfCamera;
    Engine::Handle<Engine::Camera> _targetCamera;
};

/// Passes its camera's picture through a material each time the camera has drawn.
class TutorialMaskPostEffectPresenter final : public Engine::Component {
public:
    static void Describe(Engine::Schema<TutorialMaskPostEffectPresenter>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Material* _maskMaterial = nullptr;
};

class TutorialMaskPartPresenter final : public Presenter<>, public ITutorialMaskPart {
public:
    static void Describe(Engine::Schema<TutorialMaskPartPresenter>& schema);

    Engine::Collider* MaskCollider() const override { return _maskCollider.Get(); }

private:
    Engine::Handle<Engine::Collider> _maskCollider;
};

} // namespace Vesperlock::inline General::inline Presenters
