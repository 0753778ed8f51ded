#pragma once

#include "Engine/Core/CallbackList.h"
#include "Engine/Core/Environment.h"

#include <array>
#include <optional>

namespace Vesperlock::Engine {

class World;

/// The places in a frame where the engine's modules do their work.
enum class FramePhase {
    Requests, ///< Loading and outside services answer.
    Input,
    // The components' first-frame steps and updates, then the routines.
    Tweens,
    Animation,
    // The components' late steps, then destruction.
    Layout, ///< Whatever must be settled before the frame is drawn.
    Count,
};

/// How the game asks the host to run the device.
struct DeviceSettings {
    int TargetFrameRate = 60;
    bool VerticalSync = false;
    bool KeepScreenAwake = false;
};

struct FrameClock {
    float Delta = 0;
    double Elapsed = 0;
    uint64_t Frame = 0;
};

/// One run of the game. It needs no window: a host or a test makes it, loads a scene and calls `Step`.
class Application {
public:
    static constexpr float MaxFrameTime = 0.1f;

    explicit Application(Engine::Environment environment);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    static bool Exists() { return _current != nullptr; }
    static Application& Current();
    static std::string_view Version();

    const Engine::Environment& Environment() const { return _environment; }
    const FrameClock& Clock() const { return _clock; }
    DeviceSettings& Device() { return _device; }
    Engine::World& World() { return *_world; }
    CallbackList<>& On(FramePhase phase) { return _phases[static_cast<size_t>(phase)]; }

    /// Runs one frame, all but the drawing.
    void Step(float seconds);

    /// The application goes to the background or comes back.
    void SetPaused(bool paused);
    bool IsPaused() const { return _isPaused; }

    /// Tells the components, once; no frame runs afterwards.
    void Quit();
    /// Ends the run with a message for the player.
    void Fail(std::string message);
    bool IsRunning() const { return !_hasQuit && !_failure; }
    const std::optional<std::string>& Failure() const { return _failure; }

private:
    void Run(FramePhase phase);

    static inline Application* _current = nullptr;

    Engine::Environment _environment;
    FrameClock _clock;
    DeviceSettings _device;
    std::array<CallbackList<>, static_cast<size_t>(FramePhase::Count)> _phases;
    std::unique_ptr<Engine::World> _world;
    std::optional<std::string> _failure;
    bool _isPaused = false;
    bool _hasQuit = false;
};

} // namespace Vesperlock::Engine
