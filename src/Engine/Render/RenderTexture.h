#pragma once

#include "Engine/Render/DrawList.h"
#include "Engine/Render/Texture.h"

namespace Vesperlock::Engine {

class Camera;

/// What a camera saw last. It keeps the draw list, not the pixels, so the picture is there whenever it is first
/// shown, also if the frames in which the camera was on were never drawn.
class RenderTexture final : public Texture {
public:
    static void Describe(Schema<RenderTexture>& schema);

    RenderTexture() = default;
    explicit RenderTexture(Vector2Int size) : _size(size) {}

    Vector2Int Size() const override { return _size; }
    const DrawList& Contents() const { return _contents; }
    void Capture(const Camera& camera);

private:
    Vector2Int _size{256, 256};
    DrawList _contents;
};

} // namespace Vesperlock::Engine
