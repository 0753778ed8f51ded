#include "Engine/Host/Host.h"

#include "Engine/Audio/AudioOutput.h"
#include "Engine/Core/Application.h"
#include "Engine/Host/FramePacer.h"
#include "Engine/Host/Platform.h"
#include "Engine/Host/WindowEvents.h"
#include "Engine/Host/WindowLayout.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/GraphicsContext.h"
#include "Engine/Render/Screen.h"
#include "Engine/Services/Services.h"

#include <SDL.h>

#include <cstdlib>

namespace Vesperlock::Engine {
namespace {

constexpr Vector2Int MinWindowSize{180, 320};

/// SDL, for as long as there is a window. Where it has no display, opening the window says so.
struct SdlLibrary {
    SdlLibrary() {
        // The mouse becomes a finger here, and no finger a second one by way of the mouse.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Where GLX has no driver, Xlib ends the program before the player can be told why.
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        SDL_Init(SDL_INIT_VIDEO);
    }

    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;
    ~SdlLibrary() { SDL_Quit(); }
};

class Host {
public:
    explicit Host(const std::string& title)
        : _graphics(title, WindowLayout::SizeFor(Platform::DesktopSize())),
          _application(Platform::UserEnvironment(title)) {
        SDL_SetWindowMinimumSize(_graphics.Window(), MinWindowSize.x, MinWindowSize.y);
        Services::Current().Browser = Platform::OpenInBrowser;
        if (!AudioOutput::Current().OpenDevice()) {
            Log::Info("There is no sound device: playing on in silence");
        }
        FollowWindow();
    }

    /// Returns why the run failed, if it did.
    std::optional<std::string> Run() {
        _pacer.Restart();
        while (_application.IsRunning()) {
            if (_application.IsPaused()) {
                Sleep();
            } else {
                RunFrame();
            }
        }
        return _application.Failure();
    }

private:
    void RunFrame() {
        const float seconds = _pacer.AwaitFrame(_application.Device().TargetFrameRate);
        ReadEvents();
        if (_application.IsRunning() && !_application.IsPaused()) {
            FollowWindow();
            _application.Step(seconds);
            FollowDeviceSettings();
            _graphics.Present(_layout.Viewport());
        }
    }

    void Sleep() {
        // With a limit, since a signal that asks the program to end does not wake the wait.
        constexpr int Milliseconds = 500;
        SDL_WaitEventTimeout(nullptr, Milliseconds);
        ReadEvents();
        _pacer.Restart();
    }

    void ReadEvents() {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            Deliver(event, _layout);
        }
    }

    void FollowWindow() {
        Vector2Int size{};
        SDL_GetWindowSize(_graphics.Window(), &size.x, &size.y);
        _layout = WindowLayout(size, _graphics.WindowPixelSize());
        Screen::Current().SetSize(_layout.Viewport().Size);
    }

    void FollowDeviceSettings() {
        const DeviceSettings& device = _application.Device();
        if (std::exchange(_verticalSync, device.VerticalSync) != device.VerticalSync) {
            SDL_GL_SetSwapInterval(device.VerticalSync ? 1 : 0);
        }
        // These do nothing when nothing changes.
        device.KeepScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
        if (const bool isWanted = Input::Current().IsTextWanted(); isWanted != (SDL_IsTextInputActive() == SDL_TRUE)) {
            isWanted ? SDL_StartTextInput() : SDL_StopTextInput();
        }
    }

    SdlLibrary _library;
    GraphicsContext _graphics;
    Application _application;
    WindowLayout _layout{{}, {}};
    FramePacer _pacer;
    std::optional<bool> _verticalSync;
};

} // namespace

int RunInWindow(const std::string& title, const std::function<void()>& start) {
    std::optional<std::string> failure;
    try {
        Host host(title);
        start();
        failure = host.Run();
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) {
        Platform::ReportFailure(title, *failure);
    }
    return failure ? EXIT_FAILURE : EXIT_SUCCESS;
}

} // namespace Vesperlock::Engine
