/*
 * Binds the cameras and render assets to their content fields and converts scene points by
 * projecting them with the scene camera and unprojecting the result with the target camera.
 */
#include "General/Managers/CamerasManager.h"

#include "Engine/Content/Schema.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/RenderTexture.h"

namespace Vesperlock::inline General::inline Managers {

void CamerasManager::Describe(Engine::Schema<CamerasManager>& schema) {
    schema.Field("sceneCamera", &CamerasManager::_sceneCamera);
    schema.Field("overlayCamera", &CamerasManager::_overlayCamera);
    schema.Field("uiCamera", &CamerasManager::_uiCamera);
    schema.Field("avatarCamera", &CamerasManager::_avatarCamera);
    schema.Field("tutorialCamera", &CamerasManager::_tutorialCamera);
    schema.Field("avatarRenderTexture", &CamerasManager::_avatarRenderTexture);
    schema.Field("mysteryDarknessMaterial", &CamerasManager::_mysteryDarknessMaterial);
    schema.Field("tutorialMaskMaterial", &CamerasManager::_tutorialMaskMaterial);
}

Vector3 CamerasManager::ConvertFromSceneToOverlaySpace(Vector3 point) const {
    // Goes through viewport coordinates, which are relative to each camera's view: the middle,
    // (0.5, 0.5), maps to the middle whatever the orthographic sizes.
    return OverlayCamera().ViewportToWorld(SceneCamera().WorldToViewport(point));
}

Vector3 CamerasManager::ConvertFromSceneToUISpace(Vector3 point) const {
    // Goes through screen coordinates, which both cameras share, instead of view-relative ones.
    return UICamera().ScreenToWorld(SceneCamera().WorldToScreen(point));
}

} // namespace Vesperlock::inline General::inline Managers
