#pragma once

#include "Engine/Render/Camera.h"
#include "General/MonoSingleton.h"

namespace Vesperlock::inline General::inline Managers {

/// The game's cameras, and the conversions between their worlds.
class CamerasManager final : public MonoSingleton<CamerasManager> {
public:
    static void Describe(Engine::Schema<CamerasManager>& schema);

    Engine::Camera& SceneCamera() const { return *_sceneCamera; }
    /// Draws the scene objects that fly over the interface.
    Engine::Camera& OverlayCamera() const { return *_overlayCamera; }
    Engine::Camera& UICamera() const { return *_uiCamera; }
    Engine::Camera& AvatarCamera() const { return *_avatarCamera; }
    /// Draws what stays bright above the tutorial mask.
    Engine::Camera& TutorialCamera() const { return *_tutorialCamera; }
    Engine::RenderTexture* AvatarRenderTexture() const { return _avatarRenderTexture; }
    Engine::Material* MysteryDarknessMaterial() const { return _mysteryDarknessMaterial; }
    Engine::Material* TutorialMaskMaterial() const { return _tutorialMaskMaterial; }

    float Overlay2SceneScale() const { return OverlayCamera().OrthographicSize() / SceneCamera().OrthographicSize(); }
    float UI2SceneScale() const { return UICamera().OrthographicSize() / SceneCamera().OrthographicSize(); }
    float Overlay2UIScale() const { return OverlayCamera().OrthographicSize() / UICamera().OrthographicSize(); }

    /// The visible scene in world units.
    float SceneViewportHeight() const { return 2 * SceneCamera().OrthographicSize(); }
    float SceneViewportWidth() const { return SceneViewportHeight() * SceneCamera().Aspect(); }

    /// The point of the other world at the same spot of the screen.
    Vector3 ConvertFromSceneToOverlaySpace(Vector3 point) const;
    Vector3 ConvertFromSceneToUISpace(Vector3 point) const;

    Engine::WakeBand Band() const override { return Engine::WakeBand::First; }

private:
    Engine::Handle<Engine::Camera> _sceneCamera;
    Engine::Handle<Engine::Camera> _overlayCamera;
    Engine::Handle<Engine::Camera> _uiCamera;
    Engine::Handle<Engine::Camera> _avatarCamera;
    Engine::Handle<Engine::Camera> _tutorialCamera;
    Engine::RenderTexture* _avatarRenderTexture = nullptr;
    Engine::Material* _mysteryDarknessMaterial = nullptr;
    Engine::Material* _tutorialMaskMaterial = nullptr;
};

} // namespace Vesperlock::inline General::inline Managers
