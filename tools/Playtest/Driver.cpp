/*
 * Drives the game one fixed frame at a time on its own clock and turns whatever goes wrong into an
 * exception. Scripts and waits end in Step, which moves the clock and hands unpaused frames to
 * RunFrame. Error lines from the log are only gathered as they arrive; RaiseFaults throws them
 * once control is back in the driver, so code that works on the application without running a
 * frame has to call it too.
 */
#include "Playtest/Driver.h"

#include "App/Modules.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Error.h"
#include "Engine/Host/ShippedContent.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/GraphicsContext.h"
#include "Engine/Render/Screen.h"
#include "Playtest/Commands.h"
#include "Playtest/GameWatch.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ctime>

namespace Vesperlock::Playtest {
namespace {

/// Longer than the game's pauses between one thing and the next, such as between loading and the first location.
constexpr float SettlingTime = 0.5f;

double ThreadProcessorSeconds() {
    timespec time{};
    // Counts only the calling thread, so the game has to step on that same thread for differences
    // to mean anything. 2 s and 500,000,000 ns give 2.5.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

} // namespace

// The clock and the random numbers read the moved-in options, which works because _options is
// declared before them.
Driver::Driver(Options options) : _options(std::move(options)), _now(_options.Time), _random(_options.Seed) {
    Start();
}

// Defined here, where the types behind the unique pointers are complete. Members go in reverse
// order: the watch, then the application, then the graphics.
Driver::~Driver() = default;

std::string Driver::Run(std::string_view script) {
    std::string output;
    for (size_t start = 0; start < script.size();) {
        // Without a last newline the count is huge and substr cuts it to the rest of the script;
        // the step past the end then stops the loop.
        const std::string_view line = script.substr(start, script.find('\n', start) - start);
        start += line.size() + 1;
        try {
            output += RunCommand(*this, line);
            // A command may log an error without running a frame, and this blames it on the right
            // line.
            RaiseFaults();
        } catch (const std::exception& error) {
            throw Engine::Error("{}: {}", line, error.what());
        }
    }
    return output;
}

void Driver::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // The clock moves even while paused, so time spent in the background counts for the game
        // on its return.
        _now += FrameTime;
        if (!_application->IsPaused()) {
            RunFrame();
        }
    }
}

void Driver::Wait(double seconds) {
    Step(Engine::RoundToInt(seconds / FrameTime));
}

void Driver::WaitUntil(const std::function<bool()>& isDone, std::string_view what, float seconds) {
    // The condition is tested before each step and once more after the last: 1 s allows 60 frames
    // and 61 tests, and a condition that already holds costs no frame.
    for (int framesLeft = Engine::RoundToInt(seconds / FrameTime); !isDone(); --framesLeft) {
        if (framesLeft <= 0) {
            throw Engine::Error("waited {} s in vain for {}", seconds, what);
        }
        Step();
    }
}

void Driver::Idle() {
    float calm = 0;
    // With time to spare, so that the watchdog speaks first where it has the better reason.
    WaitUntil([&] { return (calm = _watch->Business().empty() ? calm + FrameTime : 0) > SettlingTime; },
              "the lock to be released", Patience + 1);
}

void Driver::SetInBackground(bool isInBackground) {
    Engine::Input::Current().CancelFingers();
    _application->SetPaused(isInBackground);
    RaiseFaults();
}

void Driver::Quit() {
    _application->Quit();
    RaiseFaults();
}

void Driver::Restart() {
    Quit();
    // The old application must be gone before Start builds the next, as assigning over it would
    // let both live at once. The clock and the driver's random numbers carry on.
    _application.reset();
    Start();
}

Engine::Picture Driver::Capture() {
    return Graphics().Capture();
}

Engine::GraphicsContext& Driver::Graphics() {
    if (!_graphics) {
        _graphics = std::make_unique<Engine::GraphicsContext>();
    }
    return *_graphics;
}

void Driver::Start() {
    Engine::Environment environment{
        .ContentFolders = Engine::ShippedContentFolders(),
        .DataFolder = _options.DataFolder,
        .DeviceLanguage = _options.Locale,
        .Seed = _options.Seed,
        .UtcClock = [this] { return _now; },
        .Log =
            [this](Engine::LogLevel level, std::string_view line) {
                if (level == Engine::LogLevel::Error) {
                    // Kept rather than thrown, since this runs inside the game's own code.
                    _errors.emplace_back(line);
                } else if (_options.Log) {
                    _options.Log(line);
                }
            },
    };
    if (!_options.ContentFolder.empty()) {
        environment.ContentFolders.push_back(_options.ContentFolder);
    }
    _application = std::make_unique<Engine::Application>(std::move(environment));
    Engine::Screen::Current().SetSize(_options.Size);
    StartGame();
    // Made after StartGame, because the watch looks for the start-up scene as it is built, and
    // before the first step, which reads it.
    _watch = std::make_unique<GameWatch>();
    _secondsWithoutInput = 0;
    Step();
}

void Driver::RunFrame() {
    const bool wasLoading = _watch->IsLoading();
    const auto start = std::chrono::steady_clock::now();
    const double processorStart = ThreadProcessorSeconds();
    _application->Step(FrameTime);
    // Loading is checked on both sides of the step, so a frame that begins or ends it does not
    // count as the longest.
    if (!wasLoading && !_watch->IsLoading()) {
        const std::chrono::duration<double> step = std::chrono::steady_clock::now() - start;
        _longestStep = std::max(_longestStep, step.count());
        _longestStepProcessorTime = std::max(_longestStepProcessorTime, ThreadProcessorSeconds() - processorStart);
    }
    // Comes before the check for quitting, so that a failure that also stops the game is reported
    // with its reason.
    RaiseFaults();
    if (!_application->IsRunning()) {
        throw Engine::Error("the game has quit");
    }
    const std::string_view obstacle = _watch->InputObstacle();
    _secondsWithoutInput = obstacle.empty() ? 0 : _secondsWithoutInput + FrameTime;
    if (_secondsWithoutInput > Patience) {
        throw Engine::Error("the game has accepted no input for a minute: {}", obstacle);
    }
}

void Driver::RaiseFaults() {
    if (_application->Failure()) {
        throw Engine::Error("the game has failed: {}", *_application->Failure());
    }
    if (!_errors.empty()) {
        // Emptied before throwing, or a caller that catches the error would meet the same lines
        // again at the next check.
        const auto errors = std::exchange(_errors, {});
        throw Engine::Error("an error in the log: {}", fmt::join(errors, "\n"));
    }
}

} // namespace Vesperlock::Playtest
