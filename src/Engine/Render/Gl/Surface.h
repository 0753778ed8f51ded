#pragma once

#include "Engine/Render/Picture.h"

#include <GLES3/gl3.h>

namespace Vesperlock::Engine::Gl {

/// A GL texture, which can also be drawn into and read back. Making or filling one binds it.
class Surface {
public:
    enum class Format { Rgba, Alpha };

    Surface(Vector2Int size, Format format);
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface();

    Vector2Int Size() const { return _size; }
    GLuint Name() const { return _texture; }
    GLuint Framebuffer();

    void Upload(const void* pixels) const;
    Picture Read();

private:
    Vector2Int _size;
    Format _format;
    GLuint _texture = 0;
    GLuint _framebuffer = 0;
};

} // namespace Vesperlock::Engine::Gl
