#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Layer.h"
#include "Engine/Core/Math.h"

#include <optional>

namespace Vesperlock::Engine {

class DrawList;
class Material;
class RenderTexture;

/// An upright orthographic view, centred on its object, that fills the screen or a texture.
/// Screen points are pixels and viewport points run from 0 to 1, both from the lower left; their z is the distance
/// from the camera.
class Camera final : public Component {
public:
    static void Describe(Schema<Camera>& schema);

    /// Half the height of the view, in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    /// Width over height: that of the target unless set.
    float Aspect() const;
    void SetAspect(std::optional<float> aspect) { _aspect = aspect; }
    /// A camera draws over those of less depth.
    int Depth() const { return _depth; }
    void SetDepth(int depth) { _depth = depth; }
    LayerMask Layers() const { return _layers; }
    void SetLayers(LayerMask layers) { _layers = layers; }
    /// Without one the camera draws over what is there.
    void SetClearColor(std::optional<Color> color) { _clearColor = color; }
    /// The screen when null.
    RenderTexture* TargetTexture() const { return _targetTexture; }
    void SetTargetTexture(RenderTexture* texture) { _targetTexture = texture; }
    /// Shapes turned about x or y are seen from this far in front of them, so that they narrow away from the eye; 0,
    /// the default, draws them flat.
    float Perspective() const { return _perspective; }
    /// A pass over the whole picture once this camera has drawn; null for none.
    const Material* PostMaterial() const { return _postMaterial; }
    void SetPostMaterial(const Material* material) { _postMaterial = material; }

    Vector2Int PixelSize() const;
    /// The part of the world that it shows.
    Rect View() const;

    Vector3 ViewportToWorld(Vector3 point) const;
    Vector3 WorldToViewport(Vector3 point) const;
    Vector3 ScreenToWorld(Vector3 point) const;
    Vector3 ScreenToWorld(Vector2 point) const { return ScreenToWorld(Vector3(point, 0)); }
    Vector3 WorldToScreen(Vector3 point) const;

    /// Puts what it sees now into its target texture, if it has one. A running camera does so at each frame's end.
    void Render() const;
    void Draw(DrawList& list) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    float _orthographicSize = 5;
    float _perspective = 0;
    std::optional<float> _aspect;
    int _depth = 0;
    LayerMask _layers;
    std::optional<Color> _clearColor;
    RenderTexture* _targetTexture = nullptr;
    const Material* _postMaterial = nullptr;
};

} // namespace Vesperlock::Engine
