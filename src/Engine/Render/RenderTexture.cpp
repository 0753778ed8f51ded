/*
 * Resets the texture's draw list to its own size, lets a camera fill it, then marks the texture as
 * changed.
 */
#include "Engine/Render/RenderTexture.h"

#include "Engine/Content/Schema.h"
#include "Engine/Render/Camera.h"

namespace Vesperlock::Engine {

void RenderTexture::Describe(Schema<RenderTexture>& schema) {
    schema.Field("size", &RenderTexture::_size).Range(1, 2048);
}

void RenderTexture::Capture(const Camera& camera) {
    _contents.Reset(_size);
    camera.Draw(_contents);
    MarkChanged();
}

} // namespace Vesperlock::Engine
