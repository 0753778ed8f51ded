/*
 * Owns the one GL device and draws through it with or without a visible window. A frame goes from
 * the stage into a draw list, and from there through the painter into the window or an offscreen
 * surface. `_current` serves to refuse a second device and lets `Read` find the living one.
 */
#include "Engine/Render/GraphicsContext.h"

#include "Engine/Render/Gl/Painter.h"
#include "Engine/Render/Gl/Window.h"
#include "Engine/Render/RenderTexture.h"
#include "Engine/Render/Stage.h"

#include <SDL.h>

namespace Vesperlock::Engine {

// The order of the members matters: the painter and the offscreen surface are made after the
// window and destroyed before it, while its GL context still exists.
struct GraphicsContext::Device {
    Gl::Window Window;
    Gl::Painter Painter;
    std::optional<Gl::Surface> Offscreen;
    DrawList Frame;

    template <class... WindowSettings>
    static std::unique_ptr<Device> Open(const WindowSettings&... settings) {
        // A constructor that fails here never runs its destructor, so `_current` still points to
        // the first context.
        if (_current != nullptr) {
            throw Error("There is a graphics context already");
        }
        return std::unique_ptr<Device>(new Device{.Window = Gl::Window(settings...)});
    }

    void BeginFrame() {
        Stage::Current().DrawScreen(Frame);
        Painter.BeginFrame();
    }
};

GraphicsContext::GraphicsContext() : _device(Device::Open()) {
    _current = this;
}

GraphicsContext::GraphicsContext(const std::string& title, Vector2Int windowSize)
    : _device(Device::Open(title, windowSize)) {
    _current = this;
}

GraphicsContext::~GraphicsContext() {
    _current = nullptr;
}

Picture GraphicsContext::Read(const RenderTexture& texture) {
    // Stays empty when a context exists; otherwise it lives until the pixels have been read.
    std::optional<GraphicsContext> own;
    Gl::Painter& painter = (_current != nullptr ? *_current : own.emplace())._device->Painter;
    painter.BeginFrame();
    return painter.Realize(texture).Read();
}

SDL_Window* GraphicsContext::Window() const {
    return _device->Window.Native();
}

Vector2Int GraphicsContext::WindowPixelSize() const {
    Vector2Int size{};
    SDL_GL_GetDrawableSize(Window(), &size.x, &size.y);
    return size;
}

void GraphicsContext::Present(const Rect& viewport) {
    _device->BeginFrame();
    _device->Painter.PaintWindow(_device->Frame, viewport);
    SDL_GL_SwapWindow(Window());
}

void GraphicsContext::DrawOffscreen() {
    _device->BeginFrame();
    std::optional<Gl::Surface>& surface = _device->Offscreen;
    // Reused until the size differs: going from 1920 by 1080 to 1280 by 720 makes a new one.
    if (!surface || surface->Size() != _device->Frame.TargetSize()) {
        surface.emplace(_device->Frame.TargetSize(), Gl::Surface::Format::Rgba);
    }
    _device->Painter.Paint(_device->Frame, *surface);
    glFinish();
}

Picture GraphicsContext::Capture() {
    DrawOffscreen();
    return _device->Offscreen->Read();
}

GraphicsStatistics GraphicsContext::Statistics() const {
    return _device->Painter.Statistics();
}

} // namespace Vesperlock::Engine
