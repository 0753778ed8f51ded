/*
 * Owns a GL texture of fixed size that can be filled from memory, painted into and read back. The
 * framebuffer is made only when something first paints into the texture or reads it.
 */
#include "Engine/Render/Gl/Surface.h"

namespace Vesperlock::Engine::Gl {

Surface::Surface(Vector2Int size, Format format) : _size(size), _format(format) {
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    // The storage cannot be resized later. It has one level, so the filter must not ask for
    // mipmaps.
    glTexStorage2D(GL_TEXTURE_2D, 1, format == Format::Rgba ? GL_RGBA8 : GL_R8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (format == Format::Alpha) {
        // The single channel is read as all four, so a value of 0.5 acts as white already
        // multiplied by an alpha of 0.5.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
}

Surface::~Surface() {
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteTextures(1, &_texture);
}

GLuint Surface::Framebuffer() {
    if (_framebuffer == 0) {
        glGenFramebuffers(1, &_framebuffer);
        // The first call changes the bound framebuffer, later ones do not, so callers bind it
        // themselves.
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
    }
    return _framebuffer;
}

void Surface::Upload(const void* pixels) const {
    glBindTexture(GL_TEXTURE_2D, _texture);
    // Rows follow each other without padding: at one byte a pixel, a width of 5 takes 5 bytes,
    // where GL's default would step by 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, _size.x, _size.y, _format == Format::Rgba ? GL_RGBA : GL_RED,
                    GL_UNSIGNED_BYTE, pixels);
}

Picture Surface::Read() {
    Picture picture{.Size = _size, .Pixels = std::vector<uint8_t>(static_cast<size_t>(_size.x * _size.y) * 4)};
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels.data());
    return picture;
}

} // namespace Vesperlock::Engine::Gl
