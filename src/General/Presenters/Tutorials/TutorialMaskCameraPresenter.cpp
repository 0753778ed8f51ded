/*
 * Switches the mask camera on and off with the tutorial's signals and turns clicks into a signal
 * of their own. Beside it stand two small helpers: one puts a material on its camera while
 * enabled, the other offers a collider as a part of the mask.
 */
#include "General/Presenters/Tutorials/TutorialMaskCameraPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/TutorialSignals.h"

namespace Vesperlock::inline General::inline Presenters {

void TutorialMaskCameraPresenter::Describe(Engine::Schema<TutorialMaskCameraPresenter>& schema) {
    schema.Field("selfCamera", &TutorialMaskCameraPresenter::_selfCamera);
    schema.Field("targetCamera", &TutorialMaskCameraPresenter::_targetCamera);
}

void TutorialMaskCameraPresenter::OnWake() {
    // Takes over the target camera's aspect, so that both pictures have the same proportions and
    // the holes line up.
    _selfCamera->SetAspect(_targetCamera->Aspect());
    // Stays off until the first mask point is shown.
    _selfCamera->SetEnabled(false);
    auto& signals = SignalsManager::Instance();
    signals.AddListener<TutorialShowMaskPointSignal, &TutorialMaskCameraPresenter::OnShowMaskPoint>(this);
    signals.AddListener<TutorialHideSignal, &TutorialMaskCameraPresenter::OnHide>(this);
}

void TutorialMaskCameraPresenter::OnShowMaskPoint() {
    _selfCamera->SetEnabled(true);
}

void TutorialMaskCameraPresenter::OnHide() {
    _selfCamera->SetEnabled(false);
}

// Where the click fell doesn't matter, so the event is ignored.
void TutorialMaskCameraPresenter::OnPointerClick(const Engine::PointerEvent& /*event*/) {
    SignalsManager::Instance().Send(TutorialTapOnBlockSignal{});
}

void TutorialMaskPostEffectPresenter::Describe(Engine::Schema<TutorialMaskPostEffectPresenter>& schema) {
    schema.Field("maskMaterial", &TutorialMaskPostEffectPresenter::_maskMaterial).Required();
}

void TutorialMaskPostEffectPresenter::OnEnable() {
    // The camera is looked up on the same object, which must therefore carry one.
    Owner().GetComponent<Engine::Camera>().SetPostMaterial(_maskMaterial);
}

void TutorialMaskPostEffectPresenter::OnDisable() {
    // Takes the material off again, so that the camera draws without the effect while this
    // component is disabled.
    Owner().GetComponent<Engine::Camera>().SetPostMaterial(nullptr);
}

void TutorialMaskPartPresenter::Describe(Engine::Schema<TutorialMaskPartPresenter>& schema) {
    schema.Field("maskCollider", &TutorialMaskPartPresenter::_maskCollider);
}

} // namespace Vesperlock::inline General::inline Presenters
