#pragma once

#include "Engine/Core/Random.h"
#include "Playtest/Options.h"

#include <memory>
#include <vector>

namespace Vesperlock::Engine {
class Application;
class GraphicsContext;
struct Picture;
} // namespace Vesperlock::Engine

namespace Vesperlock::Playtest {

class GameWatch;

/// Runs the real game on a virtual clock, without a window or a sound device. Whatever lets frames pass raises an
/// `Engine::Error` on an error line in the log, when the game fails, and when it has accepted no input for a minute.
class Driver {
public:
    static constexpr float FrameTime = 1.0f / 60;
    /// In seconds of game time.
    static constexpr float Patience = 60;

    /// Starts the game and runs its first frame.
    explicit Driver(Options options);
    ~Driver();

    /// Carries out commands, one a line, and returns what they print.
    std::string Run(std::string_view script);

    /// In the background only the wall clock moves.
    void Step(int frames = 1);
    void Wait(double seconds);
    /// `what` completes "waited in vain for ...".
    void WaitUntil(const std::function<bool()>& isDone, std::string_view what, float seconds = Patience);
    /// Until loading is over and nothing holds the lock or the input.
    void Idle();

    Engine::UnixTime Now() const { return _now; }
    void MoveClock(double seconds) { _now += seconds; }
    void SetInBackground(bool isInBackground);
    /// As the player would; no frame runs afterwards.
    void Quit();
    /// Quits, and starts the game again from its save.
    void Restart();

    /// The first picture opens GL.
    Engine::Picture Capture();
    /// Opens GL on first use.
    Engine::GraphicsContext& Graphics();

    const GameWatch& Watch() const { return *_watch; }
    /// The longest that one frame's step has taken so far, out of loading, in seconds of the machine's own clock.
    double LongestStep() const { return _longestStep; }
    /// The same in the processor time of the game's thread, which other work on the machine does not lengthen.
    double LongestStepProcessorTime() const { return _longestStepProcessorTime; }
    /// For the choices of commands, which must not use up the game's own draws.
    Engine::Random& Random() { return _random; }

private:
    void Start();
    void RunFrame();
    void RaiseFaults();

    Options _options;
    Engine::UnixTime _now;
    Engine::Random _random;
    std::vector<std::string> _errors;
    float _secondsWithoutInput = 0;
    double _longestStep = 0;
    double _longestStepProcessorTime = 0;
    std::unique_ptr<Engine::GraphicsContext> _graphics;
    std::unique_ptr<Engine::Application> _application;
    std::unique_ptr<GameWatch> _watch;
};

} // namespace Vesperlock::Playtest
