#pragma once

#include "Engine/Render/GraphicsStatistics.h"
#include "Engine/Render/Picture.h"

#include <memory>

struct SDL_Window;

namespace Vesperlock::Engine {

class RenderTexture;

/// Turns what the running application's cameras see into pixels. There is at most one at a time; it may be made at
/// any moment and may outlive the application. Making one raises a `FatalError` without a display or without GL.
class GraphicsContext {
public:
    /// With no window, and no need for a display.
    GraphicsContext();
    /// With a resizable window; the size is in the desktop's units.
    GraphicsContext(const std::string& title, Vector2Int windowSize);
    GraphicsContext(const GraphicsContext&) = delete;
    GraphicsContext& operator=(const GraphicsContext&) = delete;
    ~GraphicsContext();

    /// The pixels of a render texture, through the context that exists or else through one made for the purpose.
    static Picture Read(const RenderTexture& texture);

    SDL_Window* Window() const;
    /// In pixels, which on a dense display are more than the desktop's units.
    Vector2Int WindowPixelSize() const;
    /// Draws the frame into a part of the window, in pixels from its lower left, and shows it. The rest is black.
    void Present(const Rect& viewport);

    /// Draws the frame out of sight at the size of the `Screen`, and waits until it is done.
    void DrawOffscreen();
    /// The same, and reads it back.
    Picture Capture();

    GraphicsStatistics Statistics() const;

private:
    struct Device;

    static inline GraphicsContext* _current = nullptr;

    std::unique_ptr<Device> _device;
};

} // namespace Vesperlock::Engine
