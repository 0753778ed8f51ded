#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/WaitInstruction.h"
#include "General/Presenters/Presenter.h"

namespace Vesperlock::Engine {
class Camera;
}

namespace Vesperlock::inline General::inline Signals {
struct ProfileModifiedSignal;
}

namespace Vesperlock::inline General::inline Presenters::inline Customization {

/// Takes the avatar's picture into the avatar texture after each change. The camera is off otherwise, so the texture
/// keeps the last picture.
class CustomizationCameraPresenter final : public Presenter<> {
public:
    static void Describe(Engine::Schema<CustomizationCameraPresenter>& schema);

    void RenderAvatar();
    /// Writes the last picture to "avatar.jpg" in the data folder.
    void Render() const;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnProfileModified(const ProfileModifiedSignal& signal);
    Routine RenderAvatarInstructions();

    Engine::Handle<Engine::Camera> _camera;
    /// The world width and height that the picture frames.
    Vector2 _avatarSize{6, 7};
};

} // namespace Vesperlock::inline General::inline Presenters::inline Customization
