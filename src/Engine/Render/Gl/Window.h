#pragma once

#include "Engine/Core/Math.h"

#include <string>

struct SDL_Window;

namespace Vesperlock::Engine::Gl {

/// An SDL window whose OpenGL ES 3.0 context is current. Raises a `FatalError` where there can be none.
class Window {
public:
    /// One that no display shows or needs.
    Window();
    Window(const std::string& title, Vector2Int size);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window() { Close(); }

    SDL_Window* Native() const { return _window; }

private:
    void Open(const std::string& title, Vector2Int size, uint32_t flags);
    void Close();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

} // namespace Vesperlock::Engine::Gl
