/*
 * Switches the avatar camera on for two frames after the game has loaded and after each change of
 * avatar or wear, then off again. The target texture thus holds a picture that other code can
 * show. `Render` takes no new picture but saves what the texture holds, so it belongs after a
 * finished run.
 */
#include "General/Presenters/Customization/CustomizationCameraPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/Error.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/GraphicsContext.h"
#include "Engine/Render/RenderTexture.h"
#include "Engine/Storage/DataFile.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/SignalsManager.h"

namespace Vesperlock::inline General::inline Presenters::inline Customization {

void CustomizationCameraPresenter::Describe(Engine::Schema<CustomizationCameraPresenter>& schema) {
    schema.Field("camera", &CustomizationCameraPresenter::_camera);
    schema.Field("avatarSize", &CustomizationCameraPresenter::_avatarSize).AtLeast(0.01);
}

void CustomizationCameraPresenter::OnWake() {
    // The default of 6 by 7 gives an aspect of about 0.86 and a size of 3.5, half the height. The
    // schema's lower limit keeps the divisor above zero.
    _camera->SetAspect(_avatarSize.x / _avatarSize.y);
    _camera->SetOrthographicSize(_avatarSize.y * 0.5f);
}

void CustomizationCameraPresenter::OnEnable() {
    auto& signals = SignalsManager::Instance();
    signals.AddListener<GameLoadedSignal, &CustomizationCameraPresenter::RenderAvatar>(this);
    signals.AddListener<&CustomizationCameraPresenter::OnProfileModified>(this);
}

void CustomizationCameraPresenter::OnDisable() {
    SignalsManager::Instance().RemoveListeners(this);
}

void CustomizationCameraPresenter::OnProfileModified(const ProfileModifiedSignal& signal) {
    // Other profile changes, such as a new nick, do not alter the picture.
    if (signal.AvatarChanged || signal.WearChanged) {
        RenderAvatar();
    }
}

void CustomizationCameraPresenter::RenderAvatar() {
    StartRoutine(RenderAvatarInstructions());
}

// The old models go at the end of the frame of the change, so the second frame sees only the new ones.
Routine CustomizationCameraPresenter::RenderAvatarInstructions() {
    _camera->SetEnabled(true);
    co_await NextFrame();
    co_await NextFrame();
    _camera->SetEnabled(false);
}

void CustomizationCameraPresenter::Render() const {
    const Engine::RenderTexture* texture = _camera->TargetTexture();
    // Without a target texture there is nothing to read back, so this throws before the file is
    // touched.
    if (texture == nullptr) {
        throw Engine::Error("The avatar camera draws into no texture");
    }
    const Engine::Picture picture = Engine::GraphicsContext::Read(*texture);
    Engine::DataFile("avatar.jpg").Replace(picture.EncodeJpg());
}

} // namespace Vesperlock::inline General::inline Presenters::inline Customization
