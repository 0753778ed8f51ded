/*
 * Converts points between the world, the viewport and the screen, and draws what the camera sees.
 * View is the base of both: the conversions scale by it and Draw hands it to the DrawList.
 * Enabling puts the camera on the Stage, while Render goes through the target texture's Capture.
 */
#include "Engine/Render/Camera.h"

#include "Engine/Content/Layers.h"
#include "Engine/Content/Schema.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/RenderTexture.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/Stage.h"

namespace Vesperlock::Engine {

void Camera::Describe(Schema<Camera>& schema) {
    schema.Field("orthographicSize", &Camera::_orthographicSize).AtLeast(0.001);
    schema.Field("perspective", &Camera::_perspective).AtLeast(0);
    schema.Field("depth", &Camera::_depth);
    schema.Field("layers", &Camera::_layers);
    schema.Field("clearColor", &Camera::_clearColor);
    schema.Field("targetTexture", &Camera::_targetTexture).Optional();
}

float Camera::Aspect() const {
    // Held as floats, since dividing the integer pixel sizes would drop the fraction.
    const Vector2 size = PixelSize();
    return _aspect.value_or(size.x / size.y);
}

Vector2Int Camera::PixelSize() const {
    return _targetTexture != nullptr ? _targetTexture->Size() : Screen::Current().Size();
}

Rect Camera::View() const {
    // A size of 5 on a target of 1920 by 1080 gives a half of about (8.89, 5), so about 17.78 by
    // 10 world units are seen.
    const Vector2 half(_orthographicSize * Aspect(), _orthographicSize);
    return {.Min = Vector2(Transform().Position()) - half, .Size = half * 2.0f};
}

Vector3 Camera::ViewportToWorld(Vector3 point) const {
    const Rect view = View();
    return {view.Min + view.Size * Vector2(point), Transform().Position().z + point.z};
}

Vector3 Camera::WorldToViewport(Vector3 point) const {
    const Rect view = View();
    return {(Vector2(point) - view.Min) / view.Size, point.z - Transform().Position().z};
}

Vector3 Camera::ScreenToWorld(Vector3 point) const {
    // Dividing z by 1 leaves it a distance; on 200 by 100 pixels, (50, 50) becomes (0.25, 0.5).
    return ViewportToWorld(point / Vector3(PixelSize(), 1));
}

Vector3 Camera::WorldToScreen(Vector3 point) const {
    return WorldToViewport(point) * Vector3(PixelSize(), 1);
}

void Camera::Render() const {
    if (_targetTexture != nullptr) {
        _targetTexture->Capture(*this);
    }
}

void Camera::Draw(DrawList& list) const {
    if (_clearColor) {
        list.Clear(*_clearColor);
    }
    list.SetView(View());
    list.SetPerspective(_perspective);
    Stage::Current().DrawRenderers(*this, list);
    // The perspective is for the renderers alone; the pass below is drawn flat.
    list.SetPerspective(0);
    if (_postMaterial != nullptr) {
        // A view of 1 by 1 makes a unit quad cover the whole target.
        const Rect whole{.Size = {1, 1}};
        list.SetView(whole);
        list.SetColor({});
        list.SetMaterial(_postMaterial);
        list.AddQuad(nullptr, whole, Texture::WholeUv);
    }
}

void Camera::OnEnable() {
    Stage::Current().Add(*this);
}

void Camera::OnDisable() {
    Stage::Current().Remove(*this);
}

} // namespace Vesperlock::Engine
