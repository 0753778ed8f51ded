/*
 * Sets up a canvas once, when its object wakes: first the camera, then the scaler, which is added
 * if the object has none.
 */
#include "General/Presenters/UI/CanvasPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Render/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "General/Managers/CamerasManager.h"

#include <algorithm>

namespace Vesperlock::inline General::inline Presenters::inline UI {

void CanvasPresenter::Describe(Engine::Schema<CanvasPresenter>& schema) {
    schema.Field("tutorialCamera", &CanvasPresenter::_tutorialCamera);
}

void CanvasPresenter::OnWake() {
    auto& canvas = Owner().GetComponent<Engine::Canvas>();
    // A camera that the canvas already has is kept, and _tutorialCamera then has no effect.
    if (canvas.Camera() == nullptr) {
        const auto& cameras = CamerasManager::Instance();
        canvas.SetCamera(_tutorialCamera ? &cameras.TutorialCamera() : &cameras.UICamera());
    }

    auto* scaler = Owner().FindComponent<Engine::CanvasScaler>();
    if (scaler == nullptr) {
        scaler = &Owner().AddComponent<Engine::CanvasScaler>();
    }
    const auto screenHeight = static_cast<float>(Engine::Screen::Current().Size().y);
    scaler->SetMode(Engine::ScaleMode::ScaleWithScreen);
    scaler->SetMatch(0.5f);
    scaler->SetReferenceResolution({1080, 1920});
    // A screen 1920 high gives 1920 / 1152 * 0.95, about 1.58. Heights under about 728 are held at
    // 0.6 and those over about 2425 at 2.0.
    scaler->SetScaleFactor(std::clamp(screenHeight / 1152 * 0.95f, 0.6f, 2.0f));
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI
