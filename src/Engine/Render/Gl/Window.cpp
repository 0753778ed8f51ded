#include "Engine/Render/Gl/Window.h"

#include "Engine/Core/Error.h"

#include <SDL.h>

#if __has_feature(address_sanitizer)
// Mesa does not free its global tables when it is unloaded. While it stays loaded they are reachable and not leaks.
extern "C" int dlclose(void* /*library*/) { // NOLINT(readability-identifier-naming)
    return 0;
}
#endif

namespace Vesperlock::Engine::Gl {
namespace {

/// Without a display SDL falls back on a driver that shows nothing. That will do only if it was asked for.
bool LacksDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr;
}

} // namespace

Window::Window() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // With no loop to read SDL's quit event, an interrupt has to end the program as usual.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const int status = SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (status != 0) {
        throw FatalError("Cannot draw without a display: {}", SDL_GetError());
    }
    Open("", {1, 1}, SDL_WINDOW_HIDDEN);
}

Window::Window(const std::string& title, Vector2Int size) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw FatalError("There is no display to open a window on: {}", SDL_GetError());
    }
    if (LacksDisplay()) {
        Close();
        throw FatalError("There is no display to open a window on.");
    }
    Open(title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

void Window::Open(const std::string& title, Vector2Int size, uint32_t flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               flags | SDL_WINDOW_OPENGL);
    _context = _window != nullptr ? SDL_GL_CreateContext(_window) : nullptr;
    if (_context == nullptr) {
        const std::string reason = SDL_GetError();
        Close();
        throw FatalError("The graphics driver does not offer OpenGL ES 3.0: {}", reason);
    }
}

void Window::Close() {
    if (_context != nullptr) {
        SDL_GL_DeleteContext(_context);
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace Vesperlock::Engine::Gl
